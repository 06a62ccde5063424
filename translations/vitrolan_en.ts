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
    <message>
        <source>Ungültige Kennung „%1“.</source>
        <translation>Invalid identifier “%1”.</translation>
    </message>
</context>
<context>
    <name>StoreRequest</name>
    <message>
        <source>Der App Store hat nicht rechtzeitig geantwortet.</source>
        <translation>The App Store did not answer in time.</translation>
    </message>
    <message>
        <source>Die Anfrage wurde abgebrochen.</source>
        <translation>The request was cancelled.</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Variante %1</source>
        <translation>Variant %1</translation>
    </message>
</context>
<context>
    <name>DeviceConfiguration</name>
    <message>
        <source>zugeklappt, hoch</source>
        <translation>folded, portrait</translation>
    </message>
    <message>
        <source>zugeklappt, quer</source>
        <translation>folded, landscape</translation>
    </message>
    <message>
        <source>aufgeklappt, hoch</source>
        <translation>unfolded, portrait</translation>
    </message>
    <message>
        <source>aufgeklappt, quer</source>
        <translation>unfolded, landscape</translation>
    </message>
    <message>
        <source>%1 · quer</source>
        <translation>%1 · landscape</translation>
    </message>
    <message>
        <source>Annahme: Das Außendisplay zeigt Duo-Bilder im Außenformat (1398×2034), sonst die iPhone-Sätze.</source>
        <translation>Assumption: the outer display shows Duo images in the outer format (1398×2034), otherwise the iPhone sets.</translation>
    </message>
    <message>
        <source>Annahme: Ohne Duo-Satz greift das Innendisplay auf iPad-, dann auf iPhone-Sätze zurück.</source>
        <translation>Assumption: without a Duo set the inner display falls back to the iPad sets, then to the iPhone sets.</translation>
    </message>
</context>
<context>
    <name>MediaKeys</name>
    <message>
        <source>iPad Pro 12,9″ (2. Gen.)</source>
        <translation>iPad Pro 12.9″ (2nd gen.)</translation>
    </message>
</context>
<context>
    <name>MediaResolver</name>
    <message>
        <source>Keine Mac-Daten im Katalog – gezeigt werden die iOS-Daten (iPhone-/iPad-App auf dem Mac).</source>
        <translation>No Mac data in the catalog – showing the iOS data (iPhone/iPad app on the Mac).</translation>
    </message>
    <message>
        <source>Die App ist für dieses Gerät nicht erhältlich (nur %1).</source>
        <translation>The app is not available for this device (only %1).</translation>
    </message>
    <message>
        <source>Die gewählte Variante hat keine %1-Daten – Standard verwendet.</source>
        <translation>The selected variant has no %1 data – using the default.</translation>
    </message>
</context>
<context>
    <name>DeviceAppearance</name>
    <message>
        <source>Wie System</source>
        <translation>Match System</translation>
    </message>
    <message>
        <source>Hell</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Dark</translation>
    </message>
</context>
<context>
    <name>IOSTextSize</name>
    <message>
        <source>L (Standard)</source>
        <translation>L (Default)</translation>
    </message>
</context>
<context>
    <name>ScreenshotGallery</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>9:41</source>
        <translation>9:41</translation>
    </message>
</context>
<context>
    <name>PageContent</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>RenderTool</name>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>The file “%1” could not be written: %2</translation>
    </message>
</context>
</TS>
