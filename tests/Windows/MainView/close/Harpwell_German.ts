<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>HarpwellProbe</name>
    <message>
        <source>probe</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>only German</source>
        <translation>German only</translation>
    </message>
</context>
</TS>
