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
</context>
<context>
    <name>UnicodeNames</name>
    <message>
        <source>hexadecimal %1, %2</source>
        <translation>hexadezimal %1, %2</translation>
    </message>
</context>
</TS>
