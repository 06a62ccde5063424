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
    <name>JsonReader</name>
    <message>
        <source>Schlüssel fehlt</source>
        <translation>missing key</translation>
    </message>
    <message>
        <source>null statt eines nötigen Werts</source>
        <translation>null where a value is required</translation>
    </message>
    <message>
        <source>Liste erwartet</source>
        <translation>expected array</translation>
    </message>
    <message>
        <source>Objekt erwartet</source>
        <translation>expected object</translation>
    </message>
    <message>
        <source>Text erwartet</source>
        <translation>expected string</translation>
    </message>
    <message>
        <source>ganze Zahl erwartet</source>
        <translation>expected whole number</translation>
    </message>
    <message>
        <source>Zahl erwartet</source>
        <translation>expected number</translation>
    </message>
    <message>
        <source>true oder false erwartet</source>
        <translation>expected true or false</translation>
    </message>
    <message>
        <source>weiterer Text nach dem Wert</source>
        <translation>unexpected text after the value</translation>
    </message>
    <message>
        <source>unerwartetes Ende des Textes</source>
        <translation>unexpected end of text</translation>
    </message>
    <message>
        <source>ungültiger Wert</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>zu tief verschachtelt</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>Schlüssel in Anführungszeichen erwartet</source>
        <translation>expected a key in quotes</translation>
    </message>
    <message>
        <source>„:“ nach einem Schlüssel erwartet</source>
        <translation>expected &apos;:&apos; after a key</translation>
    </message>
    <message>
        <source>„,“ oder „}“ erwartet</source>
        <translation>expected &apos;,&apos; or &apos;}&apos;</translation>
    </message>
    <message>
        <source>„,“ oder „]“ erwartet</source>
        <translation>expected &apos;,&apos; or &apos;]&apos;</translation>
    </message>
    <message>
        <source>Text ohne schließendes Anführungszeichen</source>
        <translation>unterminated string</translation>
    </message>
    <message>
        <source>Steuerzeichen in einem Text</source>
        <translation>control character in a string</translation>
    </message>
    <message>
        <source>ungültiges UTF-8 in einem Text</source>
        <translation>invalid UTF-8 in a string</translation>
    </message>
    <message>
        <source>ungültige Escape-Folge</source>
        <translation>invalid escape</translation>
    </message>
    <message>
        <source>ungültige \u-Escape-Folge</source>
        <translation>invalid \u escape</translation>
    </message>
    <message>
        <source>Ersatzzeichen ohne Partner</source>
        <translation>unpaired surrogate</translation>
    </message>
    <message>
        <source>ungültige Zahl</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <source>Zahl außerhalb des Wertebereichs</source>
        <translation>number out of range</translation>
    </message>
    <message>
        <source>Text zu groß</source>
        <translation>text too large</translation>
    </message>
    <message>
        <source>kein gültiges JSON: %1</source>
        <translation>not valid JSON: %1</translation>
    </message>
    <message>
        <source>kein gültiges JSON: %1 an Stelle %2</source>
        <translation>not valid JSON: %1 at offset %2</translation>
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
    <message>
        <source>Dort steht ein Ordner.</source>
        <translation>A folder is in the way.</translation>
    </message>
    <message>
        <source>Niemand liest die Daten.</source>
        <translation>Nobody reads the data.</translation>
    </message>
    <message>
        <source>Die Daten wurden nicht rechtzeitig abgenommen.</source>
        <translation>The data were not taken in time.</translation>
    </message>
    <message>
        <source>Dort steht ein Socket, der keine Daten annimmt.</source>
        <translation>A socket is in the way; it takes no data.</translation>
    </message>
    <message>
        <source>Der Ausgabepfad ist leer.</source>
        <translation>The output path is empty.</translation>
    </message>
    <message>
        <source>Den Ordner „%1“ gibt es nicht.</source>
        <translation>The folder “%1” does not exist.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Vitrolan läuft schon mit diesen Einstellungen, antwortet aber nicht.</source>
        <translation>Vitrolan is already running with these settings but does not answer.</translation>
    </message>
    <message>
        <source>„%1“ ist keine gewöhnliche Datei und wird als Einstellungsdatei weder gelesen noch ersetzt. Vitrolan startet mit den Standardeinstellungen.</source>
        <translation>“%1” is not a regular file and is neither read nor replaced as the settings file. Vitrolan starts with the default settings.</translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt (zu tief verschachtelte Werte) und wird weder gelesen noch ersetzt. Vitrolan startet mit den Standardeinstellungen.</source>
        <translation>“%1” is damaged (values nested too deep) and is neither read nor replaced. Vitrolan starts with the default settings.</translation>
    </message>
    <message>
        <source>nicht gefunden</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>Xcode · %1 von %2 Geräten</source>
        <translation>Xcode · %1 of %2 devices</translation>
    </message>
    <message>
        <source>Eingebaute Maße</source>
        <translation>Built-in dimensions</translation>
    </message>
    <message>
        <source>Erneut unterstützen</source>
        <translation>Support Again</translation>
    </message>
    <message>
        <source>Vitrolan unterstützen</source>
        <translation>Support Vitrolan</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Entwickler-ID oder Link</source>
        <translation>Developer ID or link</translation>
    </message>
    <message>
        <source>Entwickler</source>
        <translation>Developer</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Die ID steht im Link deiner Entwicklerseite, z. B. %1. Alternativ in der Seitenleiste per Rechtsklick auf eine App.</source>
        <translation>The ID is in the link of your developer page, e.g. %1. Or right-click an app in the sidebar.</translation>
    </message>
    <message>
        <source>Standard beim Start</source>
        <translation>Default at Launch</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Displaygrößen, Displaymasken und Gerätehüllen liest Vitrolan aus den Simulatorprofilen des installierten Xcode. Ohne Xcode zeichnet es die Geräte aus eingebauten Maßen.</source>
        <translation>Vitrolan reads display sizes, display masks and device shells from the simulator profiles of the installed Xcode. Without Xcode it draws the devices from built-in dimensions.</translation>
    </message>
    <message>
        <source>Unterstützen</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Danke – du unterstützt Vitrolan.</source>
        <translation>Thank you – you support Vitrolan.</translation>
    </message>
    <message>
        <source>Vitrolan ist kostenlos. Über den Link kannst du einen frei wählbaren Betrag per Apple Pay oder Karte geben.</source>
        <translation>Vitrolan is free. Through the link you can give an amount of your choice by Apple Pay or card.</translation>
    </message>
    <message>
        <source>Gefällt dir Vitrolan?</source>
        <translation>Do you like Vitrolan?</translation>
    </message>
    <message>
        <source>Vitrolan ist kostenlos und ohne Werbung. Wenn dir die App hilft, freue ich mich über eine Unterstützung in beliebiger Höhe – per Apple Pay oder Karte.</source>
        <translation>Vitrolan is free and without ads. If the app helps you, I would be glad of support in any amount – by Apple Pay or card.</translation>
    </message>
    <message>
        <source>Ich habe schon unterstützt</source>
        <translation>I Have Already Supported</translation>
    </message>
    <message>
        <source>Später</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Danke für deine Unterstützung!</source>
        <translation>Thank you for your support!</translation>
    </message>
    <message>
        <source>Vitrolan fragt dich nicht mehr danach.</source>
        <translation>Vitrolan will not ask you again.</translation>
    </message>
    <message>
        <source>Vitrolan ist kostenlos.</source>
        <translation>Vitrolan is free.</translation>
    </message>
    <message>
        <source>Einstellungen …</source>
        <translation>Settings …</translation>
    </message>
    <message>
        <source>Eigener Satz</source>
        <translation>Own set</translation>
    </message>
    <message>
        <source>eigener Satz</source>
        <translation>own set</translation>
    </message>
    <message>
        <source>Rückfall</source>
        <translation>Fallback</translation>
    </message>
    <message>
        <source>Rückfall, skaliert</source>
        <translation>fallback, scaled</translation>
    </message>
    <message>
        <source>Keine Bilder</source>
        <translation>No images</translation>
    </message>
    <message>
        <source>Fenster %1×%2 pt</source>
        <translation>Window %1×%2 pt</translation>
    </message>
    <message>
        <source>Auslieferung</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Satz</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Pixelmaß</source>
        <translation>Pixel size</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Land und Sprache</source>
        <translation>Country and Language</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Angefragt</source>
        <translation>Requested</translation>
    </message>
    <message>
        <source>Ausgeliefert</source>
        <translation>Delivered</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Lokalisiert</source>
        <translation>Localized</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Das Land bietet %1 nicht an und liefert %2.</source>
        <translation>The country does not offer %1 and delivers %2.</translation>
    </message>
    <message>
        <source>Texte und Bilder kommen in der Standardsprache der App.</source>
        <translation>Texts and images come in the app’s default language.</translation>
    </message>
    <message>
        <source>Rückfallkette</source>
        <translation>Fallback Chain</translation>
    </message>
    <message>
        <source>Alle gelieferten Sätze</source>
        <translation>All Delivered Sets</translation>
    </message>
    <message>
        <source>Wird gerade gezeigt</source>
        <translation>Shown now</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Produktseite</source>
        <translation>Product Page</translation>
    </message>
    <message>
        <source>App-ID</source>
        <translation>App ID</translation>
    </message>
    <message>
        <source>eingebaute Maße</source>
        <translation>built-in dimensions</translation>
    </message>
    <message>
        <source>Gerätedaten</source>
        <translation>Device data</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Satz-Schlüssel</source>
        <translation>Set key</translation>
    </message>
    <message>
        <source>API-Adresse kopieren</source>
        <translation>Copy API Address</translation>
    </message>
    <message>
        <source>Keine App geladen</source>
        <translation>No App Loaded</translation>
    </message>
    <message>
        <source>Hier steht, welche Daten der App Store für das Gerät ausliefert und warum.</source>
        <translation>This shows which data the App Store delivers for the device, and why.</translation>
    </message>
    <message>
        <source>Technische Details</source>
        <translation>Technical Details</translation>
    </message>
    <message>
        <source>Suchergebnisse</source>
        <translation>Search Results</translation>
    </message>
    <message>
        <source>Deine Apps</source>
        <translation>Your Apps</translation>
    </message>
    <message>
        <source>Beobachtet</source>
        <translation>Watched</translation>
    </message>
    <message>
        <source>Zuletzt angesehen</source>
        <translation>Recently Viewed</translation>
    </message>
    <message>
        <source>App-ID %1 öffnen</source>
        <translation>Open App ID %1</translation>
    </message>
    <message>
        <source>Keine Treffer im App Store %1</source>
        <translation>No results in the %1 App Store</translation>
    </message>
    <message>
        <source>Entwickler-ID hinterlegen</source>
        <translation>Add Developer ID</translation>
    </message>
    <message>
        <source>App Store durchsuchen</source>
        <translation>Search the App Store</translation>
    </message>
    <message>
        <source>Nicht mehr beobachten</source>
        <translation>Stop Watching</translation>
    </message>
    <message>
        <source>Beobachten</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Im App Store öffnen</source>
        <translation>Open in App Store</translation>
    </message>
    <message>
        <source>App-ID kopieren</source>
        <translation>Copy App ID</translation>
    </message>
    <message>
        <source>Apps dieses Entwicklers als „Deine Apps“ zeigen</source>
        <translation>Show This Developer’s Apps as “Your Apps”</translation>
    </message>
    <message>
        <source>Aus dem Verlauf entfernen</source>
        <translation>Remove from History</translation>
    </message>
    <message>
        <source>Mac-App</source>
        <translation>Mac App</translation>
    </message>
    <message>
        <source>1 Bild</source>
        <translation>1 image</translation>
    </message>
    <message>
        <source>%1 Bilder</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <source>Lädt …</source>
        <translation>Loading …</translation>
    </message>
    <message>
        <source>keine Bilder</source>
        <translation>no images</translation>
    </message>
    <message>
        <source>Keine Bilder für dieses Gerät</source>
        <translation>No images for this device</translation>
    </message>
    <message>
        <source>Eigener Satz · %1 · %2</source>
        <translation>Own set · %1 · %2</translation>
    </message>
    <message>
        <source>Rückfall auf %1 · %2</source>
        <translation>Fallback to %1 · %2</translation>
    </message>
    <message>
        <source>Herkunft im Inspektor zeigen</source>
        <translation>Show origin in the inspector</translation>
    </message>
    <message>
        <source>Vitrolan</source>
        <translation>Vitrolan</translation>
    </message>
    <message>
        <source>Duo zuklappen</source>
        <translation>Fold Duo</translation>
    </message>
    <message>
        <source>Seitenleiste ausblenden</source>
        <translation>Hide Sidebar</translation>
    </message>
    <message>
        <source>Seitenleiste einblenden</source>
        <translation>Show Sidebar</translation>
    </message>
    <message>
        <source>Inspektor ausblenden</source>
        <translation>Hide Inspector</translation>
    </message>
    <message>
        <source>Inspektor einblenden</source>
        <translation>Show Inspector</translation>
    </message>
    <message>
        <source>Duo aufklappen</source>
        <translation>Unfold Duo</translation>
    </message>
    <message>
        <source>Vitrolan erneut unterstützen …</source>
        <translation>Support Vitrolan again …</translation>
    </message>
    <message>
        <source>Vitrolan unterstützen …</source>
        <translation>Support Vitrolan …</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Geräteart</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Duo auf- oder zuklappen (%1)</source>
        <translation>Fold or unfold the Duo (%1)</translation>
    </message>
    <message>
        <source>Zustand</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Aufgeklappt</source>
        <translation>Unfolded</translation>
    </message>
    <message>
        <source>Zugeklappt</source>
        <translation>Folded</translation>
    </message>
    <message>
        <source>Modell wählen</source>
        <translation>Choose model</translation>
    </message>
    <message>
        <source>Drehen</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Nach links drehen (%1)</source>
        <translation>Rotate left (%1)</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Land und Sprache des App Store wählen</source>
        <translation>Choose the App Store's country and language</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Land suchen</source>
        <translation>Search country</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die App ist in dieser Sprache lokalisiert</source>
        <translation>The app is localized in this language</translation>
    </message>
    <message>
        <source>Standard des Landes</source>
        <translation>Country default</translation>
    </message>
    <message>
        <source>Erscheinungsbild</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Hell oder dunkel im Gerät (die App folgt dem System)</source>
        <translation>Light or dark in the device (the app follows the system)</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Modelle oder Sprachen nebeneinander zeigen</source>
        <translation>Show models or languages side by side</translation>
    </message>
    <message>
        <source>Teilen</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Link zur App teilen</source>
        <translation>Share a link to the app</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Copy Link</translation>
    </message>
    <message>
        <source>Im Browser öffnen</source>
        <translation>Open in Browser</translation>
    </message>
    <message>
        <source>Inspektor</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Herkunft der Daten ein- oder ausblenden (%1)</source>
        <translation>Show or hide the data's origin (%1)</translation>
    </message>
    <message>
        <source>Erscheinungsbild im Gerät</source>
        <translation>Appearance in Device</translation>
    </message>
    <message>
        <source>Textgröße im Gerät</source>
        <translation>Text Size in Device</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Kein Vergleich</source>
        <translation>No Comparison</translation>
    </message>
    <message>
        <source>Alle Modelle</source>
        <translation>All Models</translation>
    </message>
    <message>
        <source>Alle Sprachen des Landes</source>
        <translation>All Languages of the Country</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Neu laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Gerätehülle anzeigen</source>
        <translation>Show Device Frame</translation>
    </message>
    <message>
        <source>Tatsächliche Größe</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>In Fenster einpassen</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Suche links im App Store, oder hinterlege deine Entwickler-ID – dann stehen deine Apps direkt in der Seitenleiste.</source>
        <translation>Search the App Store on the left, or enter your developer ID – then your apps appear right in the sidebar.</translation>
    </message>
    <message>
        <source>Wähle eine App</source>
        <translation>Choose an App</translation>
    </message>
    <message>
        <source>Lade aus dem App Store …</source>
        <translation>Loading from the App Store …</translation>
    </message>
    <message>
        <source>App nicht geladen</source>
        <translation>App Not Loaded</translation>
    </message>
    <message>
        <source>Erneut versuchen</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Vergleich beenden</source>
        <translation>End comparison</translation>
    </message>
    <message>
        <source>Vergleich: alle Sprachen des Landes</source>
        <translation>Comparison: all languages of the country</translation>
    </message>
    <message>
        <source>Vergleich: alle Modelle</source>
        <translation>Comparison: all models</translation>
    </message>
</context>
</TS>
