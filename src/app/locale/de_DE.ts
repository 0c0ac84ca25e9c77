<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ryTranslation</name>

    <!-- Answers and options -->
    <message><source>YES</source><translation>Ja</translation></message>
    <message><source>NO</source><translation>Nein</translation></message>
    <message><source>OTHERS</source><translation>Sonstiges</translation></message>
    <message><source>NOENTRY</source><translation>Keine Angabe</translation></message>
    <message><source>OK</source><translation>OK</translation></message>
    <message><source>CANCEL</source><translation>Abbrechen</translation></message>

    <!-- Keyboard and numeric pad: one character for each key, row by row -->
    <message><source>KEYBOARDLAYOUT</source><translation>1234567890qwertzuiopüßasdfghjklöäyxcvbnm,.-?+@</translation></message>
    <message><source>KEYBOARDCAPLAYOUT</source><translation>1234567890QWERTZUIOPÜ/ASDFGHJKLÖÄYXCVBNM(:)!&amp;'</translation></message>
    <message><source>NUMPADLAYOUT</source><translation>1234567890</translation></message>

    <!-- Calendar -->
    <message><source>DAY</source><translation>Tag</translation></message>
    <message><source>MONTH</source><translation>Monat</translation></message>
    <message><source>YEAR</source><translation>Jahr</translation></message>
    <message><source>TIME</source><translation>Uhrzeit</translation></message>
    <message><source>JANUARY</source><translation>Januar</translation></message>
    <message><source>FEBRUARY</source><translation>Februar</translation></message>
    <message><source>MARCH</source><translation>März</translation></message>
    <message><source>APRIL</source><translation>April</translation></message>
    <message><source>MAY</source><translation>Mai</translation></message>
    <message><source>JUNE</source><translation>Juni</translation></message>
    <message><source>JULY</source><translation>Juli</translation></message>
    <message><source>AUGUST</source><translation>August</translation></message>
    <message><source>SEPTEMBER</source><translation>September</translation></message>
    <message><source>OCTOBER</source><translation>Oktober</translation></message>
    <message><source>NOVEMBER</source><translation>November</translation></message>
    <message><source>DECEMBER</source><translation>Dezember</translation></message>

    <!-- Lists -->
    <message><source>SELECTION</source><translation>Auswahl</translation></message>
    <message><source>MEASURED_LENGTH</source><translation>Länge</translation></message>
    <message><source>INFO</source><translation>Info</translation></message>

    <!-- Errors -->
    <message><source>ERROR_NO_INTERNET_OR_WRONG_DOMAIN</source><translation>Der Server ist nicht erreichbar. Bitte Internetverbindung und Domain prüfen.</translation></message>
    <message><source>ERROR_DOWNLOADING_APPSTRUCTURE</source><translation>Die Anwendungsstruktur konnte nicht heruntergeladen werden.</translation></message>
    <message><source>ERROR_DOWNLOADING_RESOURCES</source><translation>Eine Ressource konnte nicht heruntergeladen werden:</translation></message>
    <message><source>ERROR_SERVER_NOT_TRUSTED</source><translation>Der Server wurde erreicht, aber seinem Zertifikat wird nicht vertraut; es wurden keine Daten ausgetauscht.</translation></message>
    <message><source>REASON_SERVER_SILENT</source><translation>Der Server hat nicht geantwortet.</translation></message>
    <message><source>REASON_CONNECTION_BROKEN</source><translation>Die Verbindung ist abgebrochen.</translation></message>
    <message><source>REASON_SERVER_REFUSED</source><translation>Der Server konnte sie nicht liefern.</translation></message>
    <message><source>REASON_STORAGE_FULL</source><translation>Der Speicher dieses Geräts ist voll.</translation></message>
    <message><source>REASON_STORAGE_NOT_WRITABLE</source><translation>In den Speicher dieses Geräts kann nicht geschrieben werden.</translation></message>
    <message><source>REASON_FOLDER_IN_THE_WAY</source><translation>Wo die Datei hingehört, steht ein Ordner.</translation></message>
    <message><source>REASON_PROTECTED_PLACE</source><translation>Der Server würde damit eine Datei ersetzen, die der App selbst gehört, etwa eine Begutachtung.</translation></message>
    <message><source>REASON_CERTIFICATE_UNTRUSTED</source><translation>Dem Zertifikat des Servers wird nicht vertraut.</translation></message>
    <message><source>REASON_PACKAGE_UNSIGNED</source><translation>Das Paket ist nicht für diese App signiert.</translation></message>
    <message><source>REASON_FILE_DAMAGED</source><translation>Die Datei ist beschädigt oder von falscher Art.</translation></message>
    <message><source>REASON_TOO_LARGE</source><translation>Die Datei ist zu groß.</translation></message>
    <message><source>REASON_LENGTH_UNCONFIRMED</source><translation>Der Server hat die Größe der Datei nicht genannt, sie kann also unvollständig angekommen sein.</translation></message>
    <message><source>REASON_INSECURE_REDIRECT</source><translation>Der Server leitet auf eine unverschlüsselte Verbindung um.</translation></message>
    <message><source>REASON_REDIRECT_LOOP</source><translation>Der Server leitet im Kreis um.</translation></message>
    <message><source>ERROR_DATALAYER_VALUE_NULL</source><translation>Ein benötigter Wert fehlt:</translation></message>
    <message><source>ERROR_TIMEOUT_CLIENT</source><translation>Die Anfrage hat zu lange gedauert.</translation></message>
    <message><source>ERROR_TIMEOUT_SERVER</source><translation>Der Server hat nicht rechtzeitig geantwortet.</translation></message>
    <message><source>NO_INTERNET_CONNECTION</source><translation>Es besteht keine Internetverbindung.</translation></message>
    <message><source>ERROR_TITLE</source><translation>Fehler</translation></message>
    <message><source>ERROR_LOADING_MODULE</source><translation>Dieses Modul konnte nicht geladen werden:</translation></message>
    <message><source>ERROR_STORED_FILE_DAMAGED</source><translation>Eine Datei auf diesem Gerät ist beschädigt. Sie wird beim nächsten Start mit Verbindung neu geladen:</translation></message>
    <message><source>ERROR_STORED_PACKAGE_REFUSED</source><translation>Ein Paket auf diesem Gerät wurde nicht für diese Version der App gebaut, und nichts von seinem Code läuft. Der nächste Start mit Verbindung lädt es erneut herunter; das hilft, sobald der Server ein neu gebautes anbietet:</translation></message>
    <message><source>ERROR_MODULE_DEFINED_TWICE</source><translation>Dieses Modul ist doppelt definiert:</translation></message>
    <message><source>ERROR_LOADING_IMAGE</source><translation>Das Bild konnte nicht geladen werden.</translation></message>
    <message><source>ERROR_CONVERTING_IMAGE</source><translation>Das Bild konnte nicht gespeichert werden. Vielleicht ist es beschädigt oder der Speicher voll.</translation></message>
    <message><source>ERROR_IMAGE_FILE_MISSING</source><translation>Die Datei des Bildes ist nicht mehr vorhanden.</translation></message>
    <message><source>ERROR_IMAGE_FILE_UNREADABLE</source><translation>Die Datei des Bildes kann nicht gelesen werden.</translation></message>
    <message><source>ERROR_IMAGE_FILE_EMPTY</source><translation>Die Datei des Bildes ist leer.</translation></message>
    <message><source>PICTURES</source><translation>Bilder</translation></message>
    <message><source>ERROR_IMAGE_FORMAT</source><translation>Bilder dieser Art können hier nicht gelesen werden, wohl aber JPEG, PNG, WebP, TIFF, BMP und GIF.</translation></message>
    <message><source>ERROR_IMAGE_SIZE</source><translation>Das Bild ist zu groß zum Speichern, oder das Formular gibt ihm keine gültige Größe.</translation></message>
    <message><source>ERROR_NO_CAMERA_PICTURE</source><translation>Die Kamera hat kein Bild geliefert.</translation></message>
    <message><source>ERROR_SAVING_DATA</source><translation>Ihre Eingaben konnten nicht gespeichert werden.</translation></message>
    <message><source>ERROR_SAVING_DATA_AT_QUIT</source><translation>Ihre letzten Eingaben konnten nicht gespeichert werden, darum bleibt die App geöffnet. Beenden Sie erneut, sobald die Ursache behoben ist, oder beenden Sie jetzt erneut, um sie zu verwerfen.</translation></message>
    <message><source>MODULE_NOT_DEFINED</source><translation>Dieses Modul ist nicht definiert:</translation></message>
    <message><source>MODULE_PACKAGE_MISSING</source><translation>Tragen Sie es in der Kategorie modules der Struktur ein, damit es ankommt als</translation></message>
    <message><source>MODULE_WITHOUT_CLASSES</source><translation>Sein Paket registriert nicht:</translation></message>
    <message><source>MODULE_REGISTERS</source><translation>Es registriert stattdessen:</translation></message>
    <message><source>NO_MODULE</source><translation>kein Modul</translation></message>
    <message><source>PACKAGE_NOT_SIGNED_FOR</source><translation>Seine Signatur passt nicht zum Schlüssel</translation></message>
    <message><source>PACKAGE_SIGN_FOR_KEY</source><translation>Mit der privaten Hälfte dieses Schlüssels signieren, oder in QELVO_PUBLISHER_KEY die öffentliche Hälfte des Schlüssels nennen, mit dem es signiert ist.</translation></message>
    <message><source>PACKAGE_WITHOUT_ENTRY_POINT</source><translation>Seine Bibliothek definiert kein qelvoRegisterClasses; definieren Sie es in einer Quelle mit #include</translation></message>
    <message><source>PACKAGE_BUILT_FOR_OTHER_LIBRARY</source><translation>Es wurde gegen andere Header der Bibliothek gebaut, als diese App hat; bauen Sie es neu gegen die der Version</translation></message>
    <message><source>PACKAGE_ENTRY_POINT_WITHOUT_HEADER</source><translation>Sein qelvoRegisterClasses hat einen C++-Namen, daher findet die App es nicht; der Quelle, die es definiert, fehlt #include</translation></message>
    <message><source>PACKAGE_WITHOUT_LIBRARY_IDENTITY</source><translation>Es nennt nicht die Header, gegen die es gebaut wurde; binden Sie ryPlatform/classes/PackageEntry.h in der Quelle ein, die qelvoRegisterClasses definiert, statt es selbst zu deklarieren, und bauen Sie es gegen die der Version</translation></message>

    <!-- Start-up -->
    <message><source>CONNECT_TO_SERVER</source><translation>Mit dem Server verbinden</translation></message>
    <message><source>SERVER_DOMAIN</source><translation>Domain des Servers</translation></message>
    <message><source>ALREADY_OPEN_LABEL</source><translation>Bereits geöffnet</translation></message>
    <message><source>ALREADY_OPEN_MESSAGE</source><translation>Die App ist auf diesem Gerät bereits geöffnet. Bitte arbeiten Sie in ihrem Fenster weiter.</translation></message>
    <message><source>USERMESSAGE_START_OFFLINE_LABEL</source><translation>Offline starten?</translation></message>
    <message><source>USERMESSAGE_START_OFFLINE_MESSAGE</source><translation>Der Server ist nicht erreichbar. Möchten Sie mit den auf diesem Gerät gespeicherten Daten arbeiten?</translation></message>
    <message><source>USERMESSAGE_UPDATE_FAILED_LABEL</source><translation>Aktualisierung fehlgeschlagen</translation></message>
    <message><source>USERMESSAGE_UPDATE_FAILED_MESSAGE</source><translation>Die Aktualisierung konnte nicht abgeschlossen werden. Möchten Sie mit der auf diesem Gerät gespeicherten Version arbeiten?</translation></message>
    <message><source>START_STORED_VERSION</source><translation>Jetzt mit der gespeicherten Version arbeiten</translation></message>

    <!-- Maintenance -->
    <message><source>USERMESSAGE_RESET_LABEL</source><translation>App zurücksetzen?</translation></message>
    <message><source>USERMESSAGE_RESET_MESSAGE</source><translation>Alle auf diesem Gerät gespeicherten Daten der App werden gelöscht, auch nicht gesendete Prüfungen und Fotos. Danach wird die App beendet.</translation></message>
    <message><source>EDIT_FILE</source><translation>Öffnen</translation></message>
    <message><source>SAVE_FILE</source><translation>Sichern</translation></message>
    <message><source>RESET_APP</source><translation>Zurücksetzen</translation></message>
    <message><source>RETURN_TO_MODULE</source><translation>Zurück</translation></message>
    <message><source>ERROR_READING_FILE</source><translation>Diese Datei konnte nicht gelesen werden:</translation></message>
    <message><source>ERROR_SAVING_FILE</source><translation>Diese Datei konnte nicht gespeichert werden:</translation></message>
    <message><source>ERROR_DELETING_FILE</source><translation>Dies konnte nicht gelöscht werden:</translation></message>
    <message><source>SELECT_FILE</source><translation>Datei auswählen</translation></message>
    <message><source>NAME</source><translation>Name</translation></message>
    <message><source>FOLDER</source><translation>Ordner</translation></message>
    <message><source>PATH</source><translation>Pfad</translation></message>
    <message><source>MODIFIED_DATE</source><translation>Geändert</translation></message>
    <message><source>DATALAYER</source><translation>Datenschicht</translation></message>
</context>
</TS>
