<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CodeTable</name>
    <message>
        <source>x: %1  y: %2</source>
        <translation>x: %1  y: %2</translation>
    </message>
</context>
<context>
    <name>CopyMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Character %1</source>
        <translation>Zeichen %1 kopieren</translation>
    </message>
    <message>
        <source>Copy Character (%1)</source>
        <translation>Zeichen (%1) kopieren</translation>
    </message>
    <message>
        <source>Copy UTF-8 Byte %1</source>
        <translation>UTF-8-Byte %1 kopieren</translation>
    </message>
    <message>
        <source>Copy UTF-8 Bytes %1</source>
        <translation>UTF-8-Bytes %1 kopieren</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Look Up Clipboard Text</source>
        <translation>Text aus der Zwischenablage nachschlagen</translation>
    </message>
    <message>
        <source>Copy Repaired Text</source>
        <translation>Reparierten Text kopieren</translation>
    </message>
    <message>
        <source>Open in Repair Window</source>
        <translation>In Reparaturfenster öffnen</translation>
    </message>
    <message>
        <source>Repair Text…</source>
        <translation>Text reparieren…</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ISO 8859-2 table</source>
        <translation>ISO-8859-2-Tabelle</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der ausgewählte Drucker ist ungültig</translation>
    </message>
</context>
<context>
    <name>LookUp</name>
    <message>
        <source>%1 is %2 (%3): %4</source>
        <translation>%1 ist %2 (%3): %4</translation>
    </message>
    <message>
        <source>%1 is not in ISO 8859-2</source>
        <translation>%1 ist nicht in ISO 8859-2 enthalten</translation>
    </message>
    <message>
        <source>%1 is no ISO 8859-2 character, nor the garbled form of one</source>
        <translation>%1 ist weder ein ISO-8859-2-Zeichen noch dessen verstümmelte Form</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Der Text</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>MixUp</name>
    <message>
        <source>its UTF-8 bytes read as %1</source>
        <translation>seine UTF-8-Bytes als %1 gelesen</translation>
    </message>
    <message>
        <source>its byte read as %1</source>
        <translation>sein Byte als %1 gelesen</translation>
    </message>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 als %2 gelesen</translation>
    </message>
    <message>
        <source>%1 read as %2 twice</source>
        <translation>%1 zweimal als %2 gelesen</translation>
    </message>
</context>
<context>
    <name>MixUps</name>
    <message>
        <source>UTF-8: %1</source>
        <translation>UTF-8: %1</translation>
    </message>
    <message>
        <source>Windows-1250: %1</source>
        <translation>Windows-1250: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>this byte in Windows-1250: %1</source>
        <translation>dieses Byte in Windows-1250: %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>this byte in Latin-1: %1</source>
        <translation>dieses Byte in Latin-1: %1</translation>
    </message>
</context>
<context>
    <name>RepairLookUp</name>
    <message>
        <source>The text is %1; repaired it begins: %2</source>
        <translation>Der Text ist %1; repariert beginnt er: %2</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2</source>
        <translation>Teile des Textes sind %1; repariert beginnt er: %2</translation>
    </message>
    <message>
        <source>Two mix-ups read the text as different words: it is left as it came</source>
        <translation>Zwei Verwechslungen lesen den Text als verschiedene Wörter: er bleibt, wie er kam</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2 (words two mix-ups read as different words are left as they came)</source>
        <translation>Teile des Textes sind %1; repariert beginnt er: %2 (Wörter, die zwei Verwechslungen als verschiedene Wörter lesen, bleiben, wie sie kamen)</translation>
    </message>
</context>
<context>
    <name>RepairWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>As it came</source>
        <translation>Wie erhalten</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Repariert</translation>
    </message>
    <message>
        <source>Text as it came and repaired</source>
        <translation>Text wie erhalten und repariert</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save Repaired &amp;As…</source>
        <translation>Repariert speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo Choice</source>
        <translation>Auswahl &amp;rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo Choice</source>
        <translation>Auswahl &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Copy Repaired Text</source>
        <translation>Reparierten Text &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Text</source>
        <translation>Text &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Next Spot</source>
        <translation>&amp;Nächste Stelle</translation>
    </message>
    <message>
        <source>&amp;Previous Spot</source>
        <translation>&amp;Vorherige Stelle</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O), paste a text (Ctrl+V) or drop one here.</source>
        <translation>Öffnen Sie eine Datei (Strg+O), fügen Sie einen Text ein (Strg+V) oder ziehen Sie ihn hierher.</translation>
    </message>
    <message>
        <source>Repair text</source>
        <translation>Text reparieren</translation>
    </message>
    <message>
        <source>%1 – Repair text</source>
        <translation>%1 – Text reparieren</translation>
    </message>
    <message>
        <source>The repair of %1 is not saved.</source>
        <translation>Die Reparatur von %1 ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>Save it first?</source>
        <translation>Zuerst speichern?</translation>
    </message>
    <message>
        <source>Repairing %1…</source>
        <translation>%1 wird repariert…</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled: nothing is shown.</source>
        <translation>Das Öffnen von %1 wurde abgebrochen: nichts wird angezeigt.</translation>
    </message>
    <message>
        <source>The text is correct: nothing is highlighted.</source>
        <translation>Der Text ist korrekt: nichts ist hervorgehoben.</translation>
    </message>
    <message>
        <source>Open Text</source>
        <translation>Text öffnen</translation>
    </message>
    <message>
        <source>Pasted text</source>
        <translation>Eingefügter Text</translation>
    </message>
    <message>
        <source>Save Repaired Text</source>
        <translation>Reparierten Text speichern</translation>
    </message>
    <message>
        <source>The text is correct: there is nothing to save.</source>
        <translation>Der Text ist korrekt: es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>Not saved: %1 has changed on disk since it was opened. Open it again.</source>
        <translation>Nicht gespeichert: %1 wurde seit dem Öffnen auf dem Datenträger geändert. Öffnen Sie die Datei erneut.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2; nothing was written.</source>
        <translation>%1 kann nicht gespeichert werden: %2; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Saved the repaired text as %1.</source>
        <translation>Der reparierte Text wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>%1, if %2</source>
        <translation>%1, falls %2</translation>
    </message>
    <message>
        <source>%1, as It Came</source>
        <translation>%1, wie erhalten</translation>
    </message>
    <message>
        <source>Dropped text</source>
        <translation>Abgelegter Text</translation>
    </message>
</context>
<context>
    <name>RepairWords</name>
    <message>
        <source>left 1 word as it came: two mix-ups read it as different words</source>
        <translation>1 Wort wie erhalten gelassen: zwei Verwechslungen lesen es als verschiedene Wörter</translation>
    </message>
    <message>
        <source>words left as they came: %1; two mix-ups read each as different words</source>
        <translation>wie erhalten gelassene Wörter: %1; zwei Verwechslungen lesen jedes als verschiedene Wörter</translation>
    </message>
    <message>
        <source>No mix-up found: the text is left as it came</source>
        <translation>Keine Verwechslung gefunden: der Text bleibt, wie er kam</translation>
    </message>
    <message>
        <source>characters lost or unreadable on the way restored: %1</source>
        <translation>unterwegs verlorene oder unlesbare Zeichen wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>characters damaged on the way left as they came: %1</source>
        <translation>unterwegs beschädigte Zeichen, wie erhalten gelassen: %1</translation>
    </message>
    <message>
        <source>%1, not UTF-8</source>
        <translation>%1, nicht UTF-8</translation>
    </message>
    <message>
        <source>in parts: %1</source>
        <translation>teilweise: %1</translation>
    </message>
    <message>
        <source>it is not text: a NUL byte at byte %1</source>
        <translation>kein Text: ein NUL-Byte bei Byte %1</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-8 at byte %1</source>
        <translation>kein Text: fehlerhaftes UTF-8 bei Byte %1</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-16</source>
        <translation>kein Text: fehlerhaftes UTF-16</translation>
    </message>
    <message>
        <source>it is not text: a line longer than 16 MiB</source>
        <translation>kein Text: eine Zeile länger als 16 MiB</translation>
    </message>
    <message>
        <source>its code page cannot be told: %1 or %2</source>
        <translation>die Codepage ist nicht eindeutig: %1 oder %2</translation>
    </message>
    <message>
        <source>%1: %2 should be %3</source>
        <translation>%1: %2 sollte %3 sein</translation>
    </message>
    <message>
        <source>%1 is %2, as chosen (%3)</source>
        <translation>%1 ist %2, wie gewählt (%3)</translation>
    </message>
    <message>
        <source>%1 if %2</source>
        <translation>%1, falls %2</translation>
    </message>
    <message>
        <source>%1 left as it came: %2</source>
        <translation>%1 wie erhalten gelassen: %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1: %2, left as it came</source>
        <translation>%1: %2, wie erhalten gelassen</translation>
    </message>
    <message>
        <source>%1: %2, repaired %3</source>
        <translation>%1: %2, repariert %3</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>readout name</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> Current position </source>
        <translation> Aktuelle Position </translation>
    </message>
    <message>
        <source> Number in ISO 8859-2 table </source>
        <translation> Nummer in ISO 8859-2 </translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Dezimal:</translation>
    </message>
    <message>
        <source>Hexadecimal:</source>
        <translation>Hexadezimal:</translation>
    </message>
    <message>
        <source>Octal:</source>
        <translation>Oktal:</translation>
    </message>
    <message>
        <source>Binary:</source>
        <translation>Binär:</translation>
    </message>
    <message>
        <source> Number of character </source>
        <translation> Zeichennummer </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Tabelle drucken</translation>
    </message>
    <message>
        <source>Copy char to Clipboard</source>
        <translation>Zeichen kopieren</translation>
    </message>
    <message>
        <source>ISO 8859-2 character table</source>
        <translation>ISO-8859-2-Zeichentabelle</translation>
    </message>
    <message>
        <source>Table picture</source>
        <translation>Tabellenbild</translation>
    </message>
    <message>
        <source>Number of character</source>
        <translation>Zeichennummer</translation>
    </message>
    <message>
        <source>Number in ISO 8859-2 table</source>
        <translation>Nummer in ISO 8859-2</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Aktuelle Position</translation>
    </message>
    <message>
        <source>Decimal code from 0 to 255</source>
        <translation>Dezimaler Code von 0 bis 255</translation>
    </message>
    <message>
        <source>No character selected</source>
        <translation>Kein Zeichen ausgewählt</translation>
    </message>
    <message>
        <source>%1, decimal %2, hexadecimal %3, octal %4, binary %5, column %6, row %7, %8</source>
        <translation>%1, dezimal %2, hexadezimal %3, oktal %4, binär %5, Spalte %6, Zeile %7, %8</translation>
    </message>
    <message>
        <source>Looked-up text</source>
        <translation>Nachgeschlagener Text</translation>
    </message>
    <message>
        <source>Cannot open the repair window: %1</source>
        <translation>Das Reparaturfenster lässt sich nicht öffnen: %1</translation>
    </message>
</context>
<context>
    <name>UnicodeNames</name>
    <message>
        <source>hexadecimal %1, %2</source>
        <translation>hexadezimal %1, %2</translation>
    </message>
</context>
</TS>
