<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ryTranslation</name>
    <message><source>DENT</source><translation>Bosse à gauche</translation></message>
    <message><source>SCRATCH</source><translation>Rayure</translation></message>
</context>
<context>
    <name>other</name>
    <message><source>DENT</source><translation>Creux</translation></message>
</context>
</TS>
