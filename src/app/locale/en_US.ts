<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ryTranslation</name>

    <!-- Answers and options -->
    <message><source>YES</source><translation>Yes</translation></message>
    <message><source>NO</source><translation>No</translation></message>
    <message><source>OTHERS</source><translation>Other</translation></message>
    <message><source>NOENTRY</source><translation>No entry</translation></message>
    <message><source>OK</source><translation>OK</translation></message>
    <message><source>CANCEL</source><translation>Cancel</translation></message>

    <!-- Keyboard and numeric pad: one character for each key, row by row -->
    <message><source>KEYBOARDLAYOUT</source><translation>1234567890qwertyuiop-/asdfghjkl'+zxcvbnm,.:?*@</translation></message>
    <message><source>KEYBOARDCAPLAYOUT</source><translation>1234567890QWERTYUIOP_&amp;ASDFGHJKL"=ZXCVBNM;()!#@</translation></message>
    <message><source>NUMPADLAYOUT</source><translation>1234567890</translation></message>

    <!-- Calendar -->
    <message><source>DAY</source><translation>Day</translation></message>
    <message><source>MONTH</source><translation>Month</translation></message>
    <message><source>YEAR</source><translation>Year</translation></message>
    <message><source>TIME</source><translation>Time</translation></message>
    <message><source>JANUARY</source><translation>January</translation></message>
    <message><source>FEBRUARY</source><translation>February</translation></message>
    <message><source>MARCH</source><translation>March</translation></message>
    <message><source>APRIL</source><translation>April</translation></message>
    <message><source>MAY</source><translation>May</translation></message>
    <message><source>JUNE</source><translation>June</translation></message>
    <message><source>JULY</source><translation>July</translation></message>
    <message><source>AUGUST</source><translation>August</translation></message>
    <message><source>SEPTEMBER</source><translation>September</translation></message>
    <message><source>OCTOBER</source><translation>October</translation></message>
    <message><source>NOVEMBER</source><translation>November</translation></message>
    <message><source>DECEMBER</source><translation>December</translation></message>

    <!-- Lists -->
    <message><source>SELECTION</source><translation>Selection</translation></message>
    <message><source>MEASURED_LENGTH</source><translation>Length</translation></message>
    <message><source>INFO</source><translation>Info</translation></message>

    <!-- Errors -->
    <message><source>ERROR_NO_INTERNET_OR_WRONG_DOMAIN</source><translation>The server cannot be reached. Check the internet connection and the domain.</translation></message>
    <message><source>ERROR_DOWNLOADING_APPSTRUCTURE</source><translation>The application structure could not be downloaded.</translation></message>
    <message><source>ERROR_DOWNLOADING_RESOURCES</source><translation>A resource could not be downloaded:</translation></message>
    <message><source>ERROR_SERVER_NOT_TRUSTED</source><translation>The server was reached, but its certificate is not trusted, so no data was exchanged.</translation></message>
    <message><source>REASON_SERVER_SILENT</source><translation>The server did not answer.</translation></message>
    <message><source>REASON_CONNECTION_BROKEN</source><translation>The connection broke off.</translation></message>
    <message><source>REASON_SERVER_REFUSED</source><translation>The server could not provide it.</translation></message>
    <message><source>REASON_STORAGE_FULL</source><translation>The storage of this device is full.</translation></message>
    <message><source>REASON_STORAGE_NOT_WRITABLE</source><translation>The storage of this device cannot be written to.</translation></message>
    <message><source>REASON_FOLDER_IN_THE_WAY</source><translation>A folder stands where the file belongs.</translation></message>
    <message><source>REASON_PROTECTED_PLACE</source><translation>The server would have it replace a file that belongs to the app itself, such as an inspection.</translation></message>
    <message><source>REASON_CERTIFICATE_UNTRUSTED</source><translation>The server's certificate is not trusted.</translation></message>
    <message><source>REASON_PACKAGE_UNSIGNED</source><translation>The package is not signed for this app.</translation></message>
    <message><source>REASON_FILE_DAMAGED</source><translation>The file is damaged or of the wrong kind.</translation></message>
    <message><source>REASON_TOO_LARGE</source><translation>The file is too large.</translation></message>
    <message><source>REASON_LENGTH_UNCONFIRMED</source><translation>The server did not tell how large the file is, so it may have arrived cut short.</translation></message>
    <message><source>REASON_INSECURE_REDIRECT</source><translation>The server redirects to an unencrypted connection.</translation></message>
    <message><source>REASON_REDIRECT_LOOP</source><translation>The server redirects in a loop.</translation></message>
    <message><source>ERROR_DATALAYER_VALUE_NULL</source><translation>A required value is missing:</translation></message>
    <message><source>ERROR_TIMEOUT_CLIENT</source><translation>The request took too long.</translation></message>
    <message><source>ERROR_TIMEOUT_SERVER</source><translation>The server did not answer in time.</translation></message>
    <message><source>NO_INTERNET_CONNECTION</source><translation>There is no internet connection.</translation></message>
    <message><source>ERROR_TITLE</source><translation>Error</translation></message>
    <message><source>ERROR_LOADING_MODULE</source><translation>This module could not be loaded:</translation></message>
    <message><source>ERROR_STORED_FILE_DAMAGED</source><translation>A file on this device is damaged. It is downloaded again at the next start with a connection:</translation></message>
    <message><source>ERROR_STORED_PACKAGE_REFUSED</source><translation>A package on this device was not built for this version of the app, and none of its code runs. The next start with a connection downloads it again, which helps once the server offers a rebuilt one:</translation></message>
    <message><source>ERROR_MODULE_DEFINED_TWICE</source><translation>This module is defined twice:</translation></message>
    <message><source>ERROR_LOADING_IMAGE</source><translation>The picture could not be loaded.</translation></message>
    <message><source>ERROR_CONVERTING_IMAGE</source><translation>The picture could not be saved. It may be damaged, or the storage may be full.</translation></message>
    <message><source>ERROR_IMAGE_FILE_MISSING</source><translation>The picture's file no longer exists.</translation></message>
    <message><source>ERROR_IMAGE_FILE_UNREADABLE</source><translation>The picture's file cannot be read.</translation></message>
    <message><source>ERROR_IMAGE_FILE_EMPTY</source><translation>The picture's file is empty.</translation></message>
    <message><source>PICTURES</source><translation>Pictures</translation></message>
    <message><source>ERROR_IMAGE_FORMAT</source><translation>Pictures of this kind cannot be read here. JPEG, PNG, WebP, TIFF, BMP and GIF can.</translation></message>
    <message><source>ERROR_IMAGE_SIZE</source><translation>The picture is too large to be saved, or the form gives it no valid size.</translation></message>
    <message><source>ERROR_NO_CAMERA_PICTURE</source><translation>The camera has not delivered a picture.</translation></message>
    <message><source>ERROR_SAVING_DATA</source><translation>Your entries could not be saved.</translation></message>
    <message><source>ERROR_SAVING_DATA_AT_QUIT</source><translation>Your latest entries could not be saved, so the app is still open. Quit again once the cause is mended, or quit again now to leave without them.</translation></message>
    <message><source>MODULE_NOT_DEFINED</source><translation>This module is not defined:</translation></message>
    <message><source>MODULE_PACKAGE_MISSING</source><translation>List it in the category modules of the structure, so that it arrives as</translation></message>
    <message><source>MODULE_WITHOUT_CLASSES</source><translation>Its package does not register:</translation></message>
    <message><source>MODULE_REGISTERS</source><translation>It registers instead:</translation></message>
    <message><source>NO_MODULE</source><translation>no module</translation></message>
    <message><source>PACKAGE_NOT_SIGNED_FOR</source><translation>Its signature does not match the key</translation></message>
    <message><source>PACKAGE_SIGN_FOR_KEY</source><translation>Sign it with the private half of that key, or name the public half of its signer's key in QELVO_PUBLISHER_KEY.</translation></message>
    <message><source>PACKAGE_WITHOUT_ENTRY_POINT</source><translation>Its library defines no qelvoRegisterClasses; define it in a source that has #include</translation></message>
    <message><source>PACKAGE_BUILT_FOR_OTHER_LIBRARY</source><translation>It was built against other headers of the library than this app has; build it again against those of version</translation></message>
    <message><source>PACKAGE_ENTRY_POINT_WITHOUT_HEADER</source><translation>Its qelvoRegisterClasses has a C++ name, so the app cannot find it; the source that defines it lacks #include</translation></message>
    <message><source>PACKAGE_WITHOUT_LIBRARY_IDENTITY</source><translation>It does not name the headers it was built against; include ryPlatform/classes/PackageEntry.h in the source that defines qelvoRegisterClasses, in place of a declaration of your own, and build it against those of version</translation></message>

    <!-- Start-up -->
    <message><source>CONNECT_TO_SERVER</source><translation>Connect to the server</translation></message>
    <message><source>SERVER_DOMAIN</source><translation>Server domain</translation></message>
    <message><source>ALREADY_OPEN_LABEL</source><translation>Already open</translation></message>
    <message><source>ALREADY_OPEN_MESSAGE</source><translation>The app is already open on this device. Please carry on in its window.</translation></message>
    <message><source>USERMESSAGE_START_OFFLINE_LABEL</source><translation>Start offline?</translation></message>
    <message><source>USERMESSAGE_START_OFFLINE_MESSAGE</source><translation>The server cannot be reached. Do you want to work with the data stored on this device?</translation></message>
    <message><source>USERMESSAGE_UPDATE_FAILED_LABEL</source><translation>Update failed</translation></message>
    <message><source>USERMESSAGE_UPDATE_FAILED_MESSAGE</source><translation>The update could not be completed. Do you want to work with the version stored on this device?</translation></message>
    <message><source>START_STORED_VERSION</source><translation>Work with the stored version now</translation></message>

    <!-- Maintenance -->
    <message><source>USERMESSAGE_RESET_LABEL</source><translation>Reset the app?</translation></message>
    <message><source>USERMESSAGE_RESET_MESSAGE</source><translation>Everything the app has stored on this device will be deleted, including inspections and photos that have not been sent. The app will then close.</translation></message>
    <message><source>EDIT_FILE</source><translation>Edit</translation></message>
    <message><source>SAVE_FILE</source><translation>Save</translation></message>
    <message><source>RESET_APP</source><translation>Reset</translation></message>
    <message><source>RETURN_TO_MODULE</source><translation>Back</translation></message>
    <message><source>ERROR_READING_FILE</source><translation>This file could not be read:</translation></message>
    <message><source>ERROR_SAVING_FILE</source><translation>This file could not be saved:</translation></message>
    <message><source>ERROR_DELETING_FILE</source><translation>This could not be deleted:</translation></message>
    <message><source>SELECT_FILE</source><translation>Select a file</translation></message>
    <message><source>NAME</source><translation>Name</translation></message>
    <message><source>FOLDER</source><translation>Folder</translation></message>
    <message><source>PATH</source><translation>Path</translation></message>
    <message><source>MODIFIED_DATE</source><translation>Modified</translation></message>
    <message><source>DATALAYER</source><translation>Data layer</translation></message>
</context>
</TS>
