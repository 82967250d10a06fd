<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="en">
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
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Copy Character %1</source>
        <translation>Kopiraj znak %1</translation>
    </message>
    <message>
        <source>Copy Character (%1)</source>
        <translation>Kopiraj znak (%1)</translation>
    </message>
    <message>
        <source>Copy UTF-8 Byte %1</source>
        <translation>Kopiraj UTF-8 bajt %1</translation>
    </message>
    <message>
        <source>Copy UTF-8 Bytes %1</source>
        <translation>Kopiraj UTF-8 bajtove %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Kopiraj %1</translation>
    </message>
    <message>
        <source>Look Up Clipboard Text</source>
        <translation>Potraži tekst iz međuspremnika</translation>
    </message>
    <message>
        <source>Copy Repaired Text</source>
        <translation>Kopiraj popravljeni tekst</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>ISO 8859-2 table</source>
        <translation>Tablica ISO 8859-2</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Odabrani pisač nije valjan</translation>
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
        <translation>%1 nije u ISO 8859-2</translation>
    </message>
    <message>
        <source>%1 is no ISO 8859-2 character, nor the garbled form of one</source>
        <translation>%1 nije znak ISO 8859-2 ni njegov iskrivljeni oblik</translation>
    </message>
    <message>
        <source>The text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1”</translation>
    </message>
</context>
<context>
    <name>MixUp</name>
    <message>
        <source>its UTF-8 bytes read as %1</source>
        <translation>njegovi UTF-8 bajtovi pročitani kao %1</translation>
    </message>
    <message>
        <source>its byte read as %1</source>
        <translation>njegov bajt pročitan kao %1</translation>
    </message>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 pročitan kao %2</translation>
    </message>
    <message>
        <source>%1 read as %2 twice</source>
        <translation>%1 dvaput pročitan kao %2</translation>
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
        <translation>nema</translation>
    </message>
    <message>
        <source>this byte in Windows-1250: %1</source>
        <translation>ovaj bajt u Windows-1250: %1</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefiniran</translation>
    </message>
    <message>
        <source>this byte in Latin-1: %1</source>
        <translation>ovaj bajt u Latin-1: %1</translation>
    </message>
</context>
<context>
    <name>RepairLookUp</name>
    <message>
        <source>The text is %1; repaired it begins: %2</source>
        <translation>Tekst je %1; popravljen počinje: %2</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2</source>
        <translation>Dijelovi teksta su %1; popravljen počinje: %2</translation>
    </message>
    <message>
        <source>Two mix-ups read the text as different words: it is left as it came</source>
        <translation>Dvije zamjene čitaju tekst kao različite riječi: ostaje kakav je stigao</translation>
    </message>
    <message>
        <source>Parts of the text are %1; repaired it begins: %2 (words two mix-ups read as different words are left as they came)</source>
        <translation>Dijelovi teksta su %1; popravljen počinje: %2 (riječi koje dvije zamjene čitaju kao različite riječi ostaju kakve su stigle)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Decimal</source>
        <translation>Dekadski</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Heksadekadski</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktalni</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binarni</translation>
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
        <translation> Broj u tablici ISO 8859-2 </translation>
    </message>
    <message>
        <source>Decimal:</source>
        <translation>Dek:</translation>
    </message>
    <message>
        <source>Hexadecimal:</source>
        <translation>Heks:</translation>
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
        <translation> Broj znaka </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Print table</source>
        <translation>Ispiši tablicu</translation>
    </message>
    <message>
        <source>Copy char to Clipboard</source>
        <translation>Kopiraj znak</translation>
    </message>
    <message>
        <source>ISO 8859-2 character table</source>
        <translation>Tablica znakova ISO 8859-2</translation>
    </message>
    <message>
        <source>Table picture</source>
        <translation>Slika tablice</translation>
    </message>
    <message>
        <source>Number of character</source>
        <translation>Broj znaka</translation>
    </message>
    <message>
        <source>Number in ISO 8859-2 table</source>
        <translation>Broj u tablici ISO 8859-2</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Trenutni položaj</translation>
    </message>
    <message>
        <source>Decimal code from 0 to 255</source>
        <translation>Dekadski kod od 0 do 255</translation>
    </message>
    <message>
        <source>No character selected</source>
        <translation>Nijedan znak nije odabran</translation>
    </message>
    <message>
        <source>%1, decimal %2, hexadecimal %3, octal %4, binary %5, column %6, row %7, %8</source>
        <translation>%1, dekadski %2, heksadekadski %3, oktalni %4, binarni %5, stupac %6, redak %7, %8</translation>
    </message>
</context>
<context>
    <name>UnicodeNames</name>
    <message>
        <source>hexadecimal %1, %2</source>
        <translation>heksadekadski %1, %2</translation>
    </message>
</context>
</TS>
