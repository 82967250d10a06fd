<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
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
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Copy Character %1</source>
        <translation>Kopírovať znak %1</translation>
    </message>
    <message>
        <source>Copy Character (%1)</source>
        <translation>Kopírovať znak (%1)</translation>
    </message>
    <message>
        <source>Copy UTF-8 Byte %1</source>
        <translation>Kopírovať bajt UTF-8 %1</translation>
    </message>
    <message>
        <source>Copy UTF-8 Bytes %1</source>
        <translation>Kopírovať bajty UTF-8 %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopírovať %1</translation>
    </message>
    <message>
        <source>Look Up Clipboard Text</source>
        <translation>Vyhľadať text zo schránky</translation>
    </message>
    <message>
        <source>Copy Repaired Text</source>
        <translation>Kopírovať opravený text</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ISO 8859-2 table</source>
        <translation>Tabuľka ISO 8859-2</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Vybraná tlačiareň nie je platná</translation>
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
        <translation>%1 nie je v ISO 8859-2</translation>
    </message>
    <message>
        <source>%1 is no ISO 8859-2 character, nor the garbled form of one</source>
        <translation>%1 nie je znak ISO 8859-2 ani jeho skomolená podoba</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Text</translation>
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
        <translation>jeho bajty UTF-8 prečítané ako %1</translation>
    </message>
    <message>
        <source>its byte read as %1</source>
        <translation>jeho bajt prečítaný ako %1</translation>
    </message>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 prečítané ako %2</translation>
    </message>
    <message>
        <source>%1 read as %2 twice</source>
        <translation>%1 dvakrát prečítané ako %2</translation>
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
        <translation>žiadny</translation>
    </message>
    <message>
        <source>this byte in Windows-1250: %1</source>
        <translation>tento bajt vo Windows-1250: %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefinovaný</translation>
    </message>
    <message>
        <source>this byte in Latin-1: %1</source>
        <translation>tento bajt v Latin-1: %1</translation>
    </message>
</context>
<context>
    <name>RepairLookUp</name>
    <message>
        <source>The text is %1; repaired it begins: %2</source>
        <translation>Text je %1; opravený sa začína: %2</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2</source>
        <translation>Časti textu sú %1; opravený sa začína: %2</translation>
    </message>
    <message>
        <source>Two mix-ups read the text as different words: it is left as it came</source>
        <translation>Dve zámeny čítajú text ako rôzne slová: zostáva, ako prišiel</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2 (words two mix-ups read as different words are left as they came)</source>
        <translation>Časti textu sú %1; opravený sa začína: %2 (slová, ktoré dve zámeny čítajú ako rôzne slová, zostávajú, ako prišli)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Decimal</source>
        <translation>Desiatkovo</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Šestnástkovo</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Osmičkovo</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvojkovo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozícia</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>readout name</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> Current position </source>
        <translation> Aktuálna pozícia </translation>
    </message>
    <message>
        <source> Number in ISO 8859-2 table </source>
        <translation> Číslo v tabuľke ISO 8859-2 </translation>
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
        <translation> Číslo znaku </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Tlačiť tabuľku</translation>
    </message>
    <message>
        <source>Copy char to Clipboard</source>
        <translation>Kopírovať do schránky</translation>
    </message>
    <message>
        <source>ISO 8859-2 character table</source>
        <translation>Tabuľka znakov ISO 8859-2</translation>
    </message>
    <message>
        <source>Table picture</source>
        <translation>Obrázok tabuľky</translation>
    </message>
    <message>
        <source>Number of character</source>
        <translation>Číslo znaku</translation>
    </message>
    <message>
        <source>Number in ISO 8859-2 table</source>
        <translation>Číslo v tabuľke ISO 8859-2</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Aktuálna pozícia</translation>
    </message>
    <message>
        <source>Decimal code from 0 to 255</source>
        <translation>Desiatkový kód od 0 do 255</translation>
    </message>
    <message>
        <source>No character selected</source>
        <translation>Nie je vybraný žiadny znak</translation>
    </message>
    <message>
        <source>%1, decimal %2, hexadecimal %3, octal %4, binary %5, column %6, row %7, %8</source>
        <translation>%1, desiatkovo %2, šestnástkovo %3, osmičkovo %4, dvojkovo %5, stĺpec %6, riadok %7, %8</translation>
    </message>
</context>
<context>
    <name>UnicodeNames</name>
    <message>
        <source>hexadecimal %1, %2</source>
        <translation>šestnástkovo %1, %2</translation>
    </message>
</context>
</TS>
