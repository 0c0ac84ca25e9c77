<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ryTranslation</name>

    <!-- Bars -->
    <message><source>INSPECTION</source><translation>Inspection</translation></message>
    <message><source>ONLINE</source><translation>Online</translation></message>
    <message><source>OFFLINE</source><translation>Offline</translation></message>

    <!-- The vehicle -->
    <message><source>VEHICLE</source><translation>Vehicle</translation></message>
    <message><source>IDENTIFICATION</source><translation>Identification</translation></message>
    <message><source>FIND_VEHICLE</source><translation>Find a vehicle</translation></message>
    <message><source>PLATE</source><translation>Plate</translation></message>
    <message><source>VIN</source><translation>VIN</translation></message>
    <message><source>MAKE</source><translation>Make</translation></message>
    <message><source>MODEL</source><translation>Model</translation></message>
    <message><source>FIRST_REGISTRATION</source><translation>First registration</translation></message>
    <message><source>MILEAGE</source><translation>Mileage in km</translation></message>
    <message><source>APPOINTMENT</source><translation>Appointment</translation></message>
    <message><source>INSPECTOR</source><translation>Inspector</translation></message>
    <message><source>INSPECTED_ON</source><translation>Date</translation></message>
    <message><source>SERVICE_HISTORY</source><translation>Service history</translation></message>
    <message><source>DATE</source><translation>Date</translation></message>
    <message><source>WORK</source><translation>Work</translation></message>
    <message><source>KILOMETRES</source><translation>km</translation></message>
    <message><source>WORK_SERVICE</source><translation>Service</translation></message>
    <message><source>WORK_OIL</source><translation>Oil change</translation></message>
    <message><source>WORK_BRAKES</source><translation>Brakes</translation></message>
    <message><source>WORK_TYRES</source><translation>New tyres</translation></message>
    <message><source>WORK_BATTERY</source><translation>Battery</translation></message>

    <!-- Its condition -->
    <message><source>CONDITION</source><translation>Condition</translation></message>
    <message><source>CHECKS</source><translation>Checks</translation></message>
    <message><source>ROADWORTHY</source><translation>Ready to drive</translation></message>
    <message><source>LIGHTS_WORK</source><translation>Lights work</translation></message>
    <message><source>WARNING_LIGHT</source><translation>Warning light on</translation></message>
    <message><source>WHICH_WARNING</source><translation>Which one?</translation></message>
    <message><source>FUEL_LEVEL</source><translation>Fuel or charge</translation></message>
    <message><source>LEVEL_RESERVE</source><translation>Reserve</translation></message>
    <message><source>LEVEL_HALF</source><translation>Half</translation></message>
    <message><source>LEVEL_FULL</source><translation>Full</translation></message>
    <message><source>TYRES</source><translation>Tyres</translation></message>
    <message><source>TYRE_TYPE</source><translation>Kind</translation></message>
    <message><source>TYRES_SUMMER</source><translation>Summer</translation></message>
    <message><source>TYRES_WINTER</source><translation>Winter</translation></message>
    <message><source>TYRES_ALL_SEASON</source><translation>All-season</translation></message>
    <message><source>TREAD_FRONT</source><translation>Front tread in mm</translation></message>
    <message><source>TREAD_REAR</source><translation>Rear tread in mm</translation></message>
    <message><source>HANDED_OVER</source><translation>Handed over</translation></message>
    <message><source>SPARE_KEY</source><translation>Spare key</translation></message>
    <message><source>PAPERS</source><translation>Registration papers</translation></message>
    <message><source>FIRST_AID_KIT</source><translation>First-aid kit</translation></message>
    <message><source>NOTES</source><translation>Notes</translation></message>
    <message><source>REMARKS</source><translation>Remarks</translation></message>

    <!-- The damage -->
    <message><source>DAMAGE</source><translation>Damage</translation></message>
    <message><source>PHOTOS</source><translation>Photos</translation></message>
    <message><source>DAMAGE_PHOTO</source><translation>Photo of the damage</translation></message>
    <message><source>ADD_SAMPLE</source><translation>Add the sample photo</translation></message>
    <message><source>FINDING</source><translation>Finding</translation></message>
    <message><source>COMPONENT</source><translation>Part</translation></message>
    <message><source>DAMAGE_TYPE</source><translation>Kind of damage</translation></message>
    <message><source>DAMAGE_COUNT</source><translation>Number</translation></message>
    <message><source>PART_BUMPER_FRONT</source><translation>Front bumper</translation></message>
    <message><source>PART_BONNET</source><translation>Bonnet</translation></message>
    <message><source>PART_WINDSCREEN</source><translation>Windscreen</translation></message>
    <message><source>PART_DOOR_LEFT</source><translation>Left door</translation></message>
    <message><source>PART_DOOR_RIGHT</source><translation>Right door</translation></message>
    <message><source>PART_ROOF</source><translation>Roof</translation></message>
    <message><source>PART_TAILGATE</source><translation>Tailgate</translation></message>
    <message><source>PART_BUMPER_REAR</source><translation>Rear bumper</translation></message>
    <message><source>TYPE_DENT</source><translation>Dent</translation></message>
    <message><source>TYPE_SCRATCH</source><translation>Scratch</translation></message>
    <message><source>TYPE_CHIP</source><translation>Stone chip</translation></message>
    <message><source>TYPE_CRACK</source><translation>Crack</translation></message>
    <message><source>TYPE_RUST</source><translation>Rust</translation></message>

    <!-- Sending -->
    <message><source>REPORT</source><translation>Report</translation></message>
    <message><source>VEHICLE_DONE</source><translation>Vehicle complete</translation></message>
    <message><source>CONDITION_DONE</source><translation>Condition complete</translation></message>
    <message><source>RECEIPT</source><translation>Receipt number</translation></message>
    <message><source>SEND</source><translation>Send the report</translation></message>
    <message><source>SENDING</source><translation>Sending the report</translation></message>
    <message><source>SENT_LABEL</source><translation>Report sent</translation></message>
    <message><source>SENT_MESSAGE</source><translation>The server has received the report and its photos.</translation></message>

    <!-- Errors -->
    <message><source>ERROR_PROCESS_UNREADABLE</source><translation>The last inspection could not be read. Its files have been kept.</translation></message>
    <message><source>ERROR_UNKNOWN_FIELD</source><translation>This field is of an unknown type:</translation></message>
    <message><source>ERROR_REPORT_INCOMPLETE</source><translation>The report was not sent. These answers are missing or not in order:</translation></message>
    <message><source>PHOTO_FAILED</source><translation>failed. Delete it, or pick another one.</translation></message>
    <message><source>PHOTO_NOT_READY</source><translation>not ready yet. Wait for it, or delete it.</translation></message>
    <message><source>ERROR_SENDING</source><translation>The report could not be sent. It stays on this device.</translation></message>
</context>
</TS>
