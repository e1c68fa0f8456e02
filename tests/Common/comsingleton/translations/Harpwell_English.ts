<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Harpwell</name>
    <message>
        <source>Repair</source>
        <translation>Repair (English)</translation>
    </message>
</context>
</TS>
