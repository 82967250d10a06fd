<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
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
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Copy Character %1</source>
        <translation>Kopírovat znak %1</translation>
    </message>
    <message>
        <source>Copy Character (%1)</source>
        <translation>Kopírovat znak (%1)</translation>
    </message>
    <message>
        <source>Copy UTF-8 Byte %1</source>
        <translation>Kopírovat bajt UTF-8 %1</translation>
    </message>
    <message>
        <source>Copy UTF-8 Bytes %1</source>
        <translation>Kopírovat bajty UTF-8 %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopírovat %1</translation>
    </message>
    <message>
        <source>Look Up Clipboard Text</source>
        <translation>Vyhledat text ze schránky</translation>
    </message>
    <message>
        <source>Copy Repaired Text</source>
        <translation>Kopírovat opravený text</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ISO 8859-2 table</source>
        <translation>Tabulka ISO 8859-2</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Vybraná tiskárna není platná</translation>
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
        <translation>%1 není v ISO 8859-2</translation>
    </message>
    <message>
        <source>%1 is no ISO 8859-2 character, nor the garbled form of one</source>
        <translation>%1 není znak ISO 8859-2 ani jeho zkomolená podoba</translation>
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
        <translation>jeho bajty UTF-8 přečtené jako %1</translation>
    </message>
    <message>
        <source>its byte read as %1</source>
        <translation>jeho bajt přečtený jako %1</translation>
    </message>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 přečtené jako %2</translation>
    </message>
    <message>
        <source>%1 read as %2 twice</source>
        <translation>%1 dvakrát přečtené jako %2</translation>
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
        <translation>žádný</translation>
    </message>
    <message>
        <source>this byte in Windows-1250: %1</source>
        <translation>tento bajt ve Windows-1250: %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefinováno</translation>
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
        <translation>Text je %1; opravený začíná: %2</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2</source>
        <translation>Části textu jsou %1; opravený začíná: %2</translation>
    </message>
    <message>
        <source>Two mix-ups read the text as different words: it is left as it came</source>
        <translation>Dvě záměny čtou text jako různá slova: zůstává, jak přišel</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2 (words two mix-ups read as different words are left as they came)</source>
        <translation>Části textu jsou %1; opravený začíná: %2 (slova, která dvě záměny čtou jako různá slova, zůstávají, jak přišla)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Decimal</source>
        <translation>Desítkově</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Šestnáctkově</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Osmičkově</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvojkově</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>readout name</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source> Current position </source>
        <translation> Aktuální pozice </translation>
    </message>
    <message>
        <source> Number in ISO 8859-2 table </source>
        <translation> Číslo v tabulce ISO 8859-2 </translation>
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
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Tisk tabulky</translation>
    </message>
    <message>
        <source>Copy char to Clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>ISO 8859-2 character table</source>
        <translation>Tabulka znaků ISO 8859-2</translation>
    </message>
    <message>
        <source>Table picture</source>
        <translation>Obrázek tabulky</translation>
    </message>
    <message>
        <source>Number of character</source>
        <translation>Číslo znaku</translation>
    </message>
    <message>
        <source>Number in ISO 8859-2 table</source>
        <translation>Číslo v tabulce ISO 8859-2</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Aktuální pozice</translation>
    </message>
    <message>
        <source>Decimal code from 0 to 255</source>
        <translation>Desítkový kód od 0 do 255</translation>
    </message>
    <message>
        <source>No character selected</source>
        <translation>Není vybrán žádný znak</translation>
    </message>
    <message>
        <source>%1, decimal %2, hexadecimal %3, octal %4, binary %5, column %6, row %7, %8</source>
        <translation>%1, desítkově %2, šestnáctkově %3, osmičkově %4, dvojkově %5, sloupec %6, řádek %7, %8</translation>
    </message>
</context>
<context>
    <name>UnicodeNames</name>
    <message>
        <source>hexadecimal %1, %2</source>
        <translation>šestnáctkově %1, %2</translation>
    </message>
</context>
</TS>
