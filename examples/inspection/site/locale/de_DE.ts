<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ryTranslation</name>

    <!-- Bars -->
    <message><source>INSPECTION</source><translation>Begutachtung</translation></message>
    <message><source>ONLINE</source><translation>Online</translation></message>
    <message><source>OFFLINE</source><translation>Offline</translation></message>

    <!-- The vehicle -->
    <message><source>VEHICLE</source><translation>Fahrzeug</translation></message>
    <message><source>IDENTIFICATION</source><translation>Fahrzeugdaten</translation></message>
    <message><source>FIND_VEHICLE</source><translation>Fahrzeug suchen</translation></message>
    <message><source>PLATE</source><translation>Kennzeichen</translation></message>
    <message><source>VIN</source><translation>FIN</translation></message>
    <message><source>MAKE</source><translation>Marke</translation></message>
    <message><source>MODEL</source><translation>Modell</translation></message>
    <message><source>FIRST_REGISTRATION</source><translation>Erstzulassung</translation></message>
    <message><source>MILEAGE</source><translation>km-Stand</translation></message>
    <message><source>APPOINTMENT</source><translation>Termin</translation></message>
    <message><source>INSPECTOR</source><translation>Geprüft von</translation></message>
    <message><source>INSPECTED_ON</source><translation>Datum</translation></message>
    <message><source>SERVICE_HISTORY</source><translation>Wartungshistorie</translation></message>
    <message><source>DATE</source><translation>Datum</translation></message>
    <message><source>WORK</source><translation>Arbeit</translation></message>
    <message><source>KILOMETRES</source><translation>km</translation></message>
    <message><source>WORK_SERVICE</source><translation>Inspektion</translation></message>
    <message><source>WORK_OIL</source><translation>Ölwechsel</translation></message>
    <message><source>WORK_BRAKES</source><translation>Bremsen</translation></message>
    <message><source>WORK_TYRES</source><translation>Neue Reifen</translation></message>
    <message><source>WORK_BATTERY</source><translation>Batterie</translation></message>

    <!-- Its condition -->
    <message><source>CONDITION</source><translation>Zustand</translation></message>
    <message><source>CHECKS</source><translation>Prüfpunkte</translation></message>
    <message><source>ROADWORTHY</source><translation>Fahrbereit</translation></message>
    <message><source>LIGHTS_WORK</source><translation>Beleuchtung intakt</translation></message>
    <message><source>WARNING_LIGHT</source><translation>Warnleuchte an</translation></message>
    <message><source>WHICH_WARNING</source><translation>Welche?</translation></message>
    <message><source>FUEL_LEVEL</source><translation>Tank oder Ladung</translation></message>
    <message><source>LEVEL_RESERVE</source><translation>Reserve</translation></message>
    <message><source>LEVEL_HALF</source><translation>Halb</translation></message>
    <message><source>LEVEL_FULL</source><translation>Voll</translation></message>
    <message><source>TYRES</source><translation>Reifen</translation></message>
    <message><source>TYRE_TYPE</source><translation>Art</translation></message>
    <message><source>TYRES_SUMMER</source><translation>Sommer</translation></message>
    <message><source>TYRES_WINTER</source><translation>Winter</translation></message>
    <message><source>TYRES_ALL_SEASON</source><translation>Ganzjahr</translation></message>
    <message><source>TREAD_FRONT</source><translation>Profil vorn in mm</translation></message>
    <message><source>TREAD_REAR</source><translation>Profil hinten in mm</translation></message>
    <message><source>HANDED_OVER</source><translation>Übergeben</translation></message>
    <message><source>SPARE_KEY</source><translation>Zweitschlüssel</translation></message>
    <message><source>PAPERS</source><translation>Fahrzeugschein</translation></message>
    <message><source>FIRST_AID_KIT</source><translation>Verbandkasten</translation></message>
    <message><source>NOTES</source><translation>Notizen</translation></message>
    <message><source>REMARKS</source><translation>Bemerkungen</translation></message>

    <!-- The damage -->
    <message><source>DAMAGE</source><translation>Schaden</translation></message>
    <message><source>PHOTOS</source><translation>Fotos</translation></message>
    <message><source>DAMAGE_PHOTO</source><translation>Foto des Schadens</translation></message>
    <message><source>ADD_SAMPLE</source><translation>Beispielfoto hinzufügen</translation></message>
    <message><source>FINDING</source><translation>Befund</translation></message>
    <message><source>COMPONENT</source><translation>Bauteil</translation></message>
    <message><source>DAMAGE_TYPE</source><translation>Schadensart</translation></message>
    <message><source>DAMAGE_COUNT</source><translation>Anzahl</translation></message>
    <message><source>PART_BUMPER_FRONT</source><translation>Stoßfänger vorn</translation></message>
    <message><source>PART_BONNET</source><translation>Motorhaube</translation></message>
    <message><source>PART_WINDSCREEN</source><translation>Frontscheibe</translation></message>
    <message><source>PART_DOOR_LEFT</source><translation>Tür links</translation></message>
    <message><source>PART_DOOR_RIGHT</source><translation>Tür rechts</translation></message>
    <message><source>PART_ROOF</source><translation>Dach</translation></message>
    <message><source>PART_TAILGATE</source><translation>Heckklappe</translation></message>
    <message><source>PART_BUMPER_REAR</source><translation>Stoßfänger hinten</translation></message>
    <message><source>TYPE_DENT</source><translation>Delle</translation></message>
    <message><source>TYPE_SCRATCH</source><translation>Kratzer</translation></message>
    <message><source>TYPE_CHIP</source><translation>Steinschlag</translation></message>
    <message><source>TYPE_CRACK</source><translation>Riss</translation></message>
    <message><source>TYPE_RUST</source><translation>Rost</translation></message>

    <!-- Sending -->
    <message><source>REPORT</source><translation>Bericht</translation></message>
    <message><source>VEHICLE_DONE</source><translation>Fahrzeug erfasst</translation></message>
    <message><source>CONDITION_DONE</source><translation>Zustand erfasst</translation></message>
    <message><source>RECEIPT</source><translation>Eingangsnummer</translation></message>
    <message><source>SEND</source><translation>Bericht senden</translation></message>
    <message><source>SENDING</source><translation>Bericht wird gesendet</translation></message>
    <message><source>SENT_LABEL</source><translation>Bericht gesendet</translation></message>
    <message><source>SENT_MESSAGE</source><translation>Der Server hat den Bericht und seine Fotos erhalten.</translation></message>

    <!-- Errors -->
    <message><source>ERROR_PROCESS_UNREADABLE</source><translation>Die letzte Begutachtung konnte nicht gelesen werden. Ihre Dateien bleiben erhalten.</translation></message>
    <message><source>ERROR_UNKNOWN_FIELD</source><translation>Dieses Feld hat einen unbekannten Typ:</translation></message>
    <message><source>ERROR_REPORT_INCOMPLETE</source><translation>Der Bericht wurde nicht gesendet. Diese Angaben fehlen oder stimmen nicht:</translation></message>
    <message><source>PHOTO_FAILED</source><translation>fehlgeschlagen. Bitte löschen oder ein anderes wählen.</translation></message>
    <message><source>PHOTO_NOT_READY</source><translation>noch nicht bereit. Bitte warten oder das Foto löschen.</translation></message>
    <message><source>ERROR_SENDING</source><translation>Der Bericht konnte nicht gesendet werden. Er bleibt auf diesem Gerät.</translation></message>
</context>
</TS>
