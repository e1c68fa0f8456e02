<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>HarpwellProbe</name>
    <message>
        <source>probe</source>
        <translation>عربي</translation>
    </message>
    <message>
        <source>only Arabic</source>
        <translation>Arabic only</translation>
    </message>
</context>
</TS>
