<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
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
        <translation>Skopiraj</translation>
    </message>
    <message>
        <source>Copy Character %1</source>
        <translation>Skopiraj znak %1</translation>
    </message>
    <message>
        <source>Copy Character (%1)</source>
        <translation>Skopiraj znak (%1)</translation>
    </message>
    <message>
        <source>Copy UTF-8 Byte %1</source>
        <translation>Skopiraj bajt UTF-8 %1</translation>
    </message>
    <message>
        <source>Copy UTF-8 Bytes %1</source>
        <translation>Skopiraj bajte UTF-8 %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Skopiraj %1</translation>
    </message>
    <message>
        <source>Look Up Clipboard Text</source>
        <translation>Poišči besedilo iz odložišča</translation>
    </message>
    <message>
        <source>Copy Repaired Text</source>
        <translation>Skopiraj popravljeno besedilo</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ISO 8859-2 table</source>
        <translation>Tabela ISO 8859-2</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Izbrani tiskalnik ni veljaven</translation>
    </message>
</context>
<context>
    <name>LookUp</name>
    <message>
        <source>%1 is %2 (%3): %4</source>
        <translation>%1 je %2 (%3): %4</translation>
    </message>
    <message>
        <source>%1 is not in ISO 8859-2</source>
        <translation>%1 ni v ISO 8859-2</translation>
    </message>
    <message>
        <source>%1 is no ISO 8859-2 character, nor the garbled form of one</source>
        <translation>%1 ni znak ISO 8859-2 niti njegova popačena oblika</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Besedilo</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>»%1«</translation>
    </message>
</context>
<context>
    <name>MixUp</name>
    <message>
        <source>its UTF-8 bytes read as %1</source>
        <translation>njegovi bajti UTF-8, prebrani kot %1</translation>
    </message>
    <message>
        <source>its byte read as %1</source>
        <translation>njegov bajt, prebran kot %1</translation>
    </message>
    <message>
        <source>%1 read as %2</source>
        <translation>%1, prebrano kot %2</translation>
    </message>
    <message>
        <source>%1 read as %2 twice</source>
        <translation>%1, dvakrat prebrano kot %2</translation>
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
        <translation>ne obstaja</translation>
    </message>
    <message>
        <source>this byte in Windows-1250: %1</source>
        <translation>ta bajt v Windows-1250: %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>ni določen</translation>
    </message>
    <message>
        <source>this byte in Latin-1: %1</source>
        <translation>ta bajt v Latin-1: %1</translation>
    </message>
</context>
<context>
    <name>RepairLookUp</name>
    <message>
        <source>The text is %1; repaired it begins: %2</source>
        <translation>Besedilo je %1; popravljeno se začne: %2</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2</source>
        <translation>Deli besedila so %1; popravljeno se začne: %2</translation>
    </message>
    <message>
        <source>Two mix-ups read the text as different words: it is left as it came</source>
        <translation>Dve zamenjavi bereta besedilo kot različne besede: ostane, kakršno je prišlo</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2 (words two mix-ups read as different words are left as they came)</source>
        <translation>Deli besedila so %1; popravljeno se začne: %2 (besede, ki jih dve zamenjavi bereta kot različne besede, ostanejo, kakršne so prišle)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Decimal</source>
        <translation>Desetiško</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Šestnajstiško</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Osmiško</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvojiško</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>readout name</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> Current position </source>
        <translation> Trenutni položaj </translation>
    </message>
    <message>
        <source> Number in ISO 8859-2 table </source>
        <translation> Številka v tabeli ISO 8859-2 </translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Dec:</translation>
    </message>
    <message>
        <source>Hexadecimal:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Octal:</source>
        <translation>Okt:</translation>
    </message>
    <message>
        <source>Binary:</source>
        <translation>Bin:</translation>
    </message>
    <message>
        <source> Number of character </source>
        <translation> Številka znaka </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Natisni tabelo</translation>
    </message>
    <message>
        <source>Copy char to Clipboard</source>
        <translation>Skopiraj v odložišče</translation>
    </message>
    <message>
        <source>ISO 8859-2 character table</source>
        <translation>Tabela znakov ISO 8859-2</translation>
    </message>
    <message>
        <source>Table picture</source>
        <translation>Slika tabele</translation>
    </message>
    <message>
        <source>Number of character</source>
        <translation>Številka znaka</translation>
    </message>
    <message>
        <source>Number in ISO 8859-2 table</source>
        <translation>Številka v tabeli ISO 8859-2</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Trenutni položaj</translation>
    </message>
    <message>
        <source>Decimal code from 0 to 255</source>
        <translation>Desetiška koda od 0 do 255</translation>
    </message>
    <message>
        <source>No character selected</source>
        <translation>Noben znak ni izbran</translation>
    </message>
    <message>
        <source>%1, decimal %2, hexadecimal %3, octal %4, binary %5, column %6, row %7, %8</source>
        <translation>%1, desetiško %2, šestnajstiško %3, osmiško %4, dvojiško %5, stolpec %6, vrstica %7, %8</translation>
    </message>
</context>
<context>
    <name>UnicodeNames</name>
    <message>
        <source>hexadecimal %1, %2</source>
        <translation>šestnajstiško %1, %2</translation>
    </message>
</context>
</TS>
