<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>StoreAPI</name>
    <message>
        <source>Die App ist im Land „%1“ nicht erhältlich.</source>
        <translation>The app is not available in the “%1” storefront.</translation>
    </message>
    <message>
        <source>Der App Store hat mit HTTP %1 geantwortet.</source>
        <translation>The App Store answered with HTTP %1.</translation>
    </message>
    <message>
        <source>Der App Store hat keine Daten geliefert.</source>
        <translation>The App Store returned no data.</translation>
    </message>
</context>
</TS>
