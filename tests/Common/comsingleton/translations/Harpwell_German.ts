<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Harpwell</name>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
</context>
</TS>
