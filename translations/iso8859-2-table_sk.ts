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
    <message>
        <source>Open in Repair Window</source>
        <translation>Otvoriť v okne opravy</translation>
    </message>
    <message>
        <source>Repair Text…</source>
        <translation>Opraviť text…</translation>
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
    <name>RepairWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>As it came</source>
        <translation>Ako prišiel</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Opravený</translation>
    </message>
    <message>
        <source>Text as it came and repaired</source>
        <translation>Text, ako prišiel, a opravený</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Miesta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otvoriť…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložiť</translation>
    </message>
    <message>
        <source>Save Repaired &amp;As…</source>
        <translation>Uložiť opravený &amp;ako…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Undo Choice</source>
        <translation>&amp;Vrátiť voľbu</translation>
    </message>
    <message>
        <source>&amp;Redo Choice</source>
        <translation>&amp;Znovu vykonať voľbu</translation>
    </message>
    <message>
        <source>&amp;Copy Repaired Text</source>
        <translation>&amp;Kopírovať opravený text</translation>
    </message>
    <message>
        <source>&amp;Paste Text</source>
        <translation>V&amp;ložiť text</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Prejsť</translation>
    </message>
    <message>
        <source>&amp;Next Spot</source>
        <translation>Ď&amp;alšie miesto</translation>
    </message>
    <message>
        <source>&amp;Previous Spot</source>
        <translation>&amp;Predchádzajúce miesto</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O), paste a text (Ctrl+V) or drop one here.</source>
        <translation>Otvorte súbor (Ctrl+O), vložte text (Ctrl+V) alebo ho sem presuňte.</translation>
    </message>
    <message>
        <source>Repair text</source>
        <translation>Oprava textu</translation>
    </message>
    <message>
        <source>%1 – Repair text</source>
        <translation>%1 – Oprava textu</translation>
    </message>
    <message>
        <source>The repair of %1 is not saved.</source>
        <translation>Oprava textu %1 nie je uložená.</translation>
    </message>
    <message>
        <source>Save it first?</source>
        <translation>Uložiť ju najprv?</translation>
    </message>
    <message>
        <source>Repairing %1…</source>
        <translation>Opravuje sa %1…</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nedá sa otvoriť %1: %2</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled: nothing is shown.</source>
        <translation>Otváranie %1 bolo zrušené: nič sa nezobrazuje.</translation>
    </message>
    <message>
        <source>The text is correct: nothing is highlighted.</source>
        <translation>Text je správny: nič nie je zvýraznené.</translation>
    </message>
    <message>
        <source>Open Text</source>
        <translation>Otvoriť text</translation>
    </message>
    <message>
        <source>Pasted text</source>
        <translation>Vložený text</translation>
    </message>
    <message>
        <source>Save Repaired Text</source>
        <translation>Uložiť opravený text</translation>
    </message>
    <message>
        <source>The text is correct: there is nothing to save.</source>
        <translation>Text je správny: nie je čo ukladať.</translation>
    </message>
    <message>
        <source>Not saved: %1 has changed on disk since it was opened. Open it again.</source>
        <translation>Neuložené: %1 sa od otvorenia na disku zmenil. Otvorte ho znova.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2; nothing was written.</source>
        <translation>Nedá sa uložiť %1: %2; nič nebolo zapísané.</translation>
    </message>
    <message>
        <source>Saved the repaired text as %1.</source>
        <translation>Opravený text uložený ako %1.</translation>
    </message>
    <message>
        <source>%1, if %2</source>
        <translation>%1, ak ide o %2</translation>
    </message>
    <message>
        <source>%1, as It Came</source>
        <translation>%1, ako prišlo</translation>
    </message>
    <message>
        <source>Dropped text</source>
        <translation>Presunutý text</translation>
    </message>
</context>
<context>
    <name>RepairWords</name>
    <message>
        <source>left 1 word as it came: two mix-ups read it as different words</source>
        <translation>1 slovo ponechané, ako prišlo: dve zámeny ho čítajú ako rôzne slová</translation>
    </message>
    <message>
        <source>words left as they came: %1; two mix-ups read each as different words</source>
        <translation>slová ponechané, ako prišli: %1; dve zámeny čítajú každé ako rôzne slová</translation>
    </message>
    <message>
        <source>No mix-up found: the text is left as it came</source>
        <translation>Nenašla sa žiadna zámena: text zostáva, ako prišiel</translation>
    </message>
    <message>
        <source>characters lost or unreadable on the way restored: %1</source>
        <translation>obnovené znaky stratené alebo nečitateľné cestou: %1</translation>
    </message>
    <message>
        <source>characters damaged on the way left as they came: %1</source>
        <translation>znaky poškodené cestou ponechané, ako prišli: %1</translation>
    </message>
    <message>
        <source>%1, not UTF-8</source>
        <translation>%1, nie UTF-8</translation>
    </message>
    <message>
        <source>in parts: %1</source>
        <translation>po častiach: %1</translation>
    </message>
    <message>
        <source>it is not text: a NUL byte at byte %1</source>
        <translation>nejde o text: bajt NUL na bajte %1</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-8 at byte %1</source>
        <translation>nejde o text: poškodené UTF-8 na bajte %1</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-16</source>
        <translation>nejde o text: poškodené UTF-16</translation>
    </message>
    <message>
        <source>it is not text: a line longer than 16 MiB</source>
        <translation>nejde o text: riadok dlhší ako 16 MiB</translation>
    </message>
    <message>
        <source>its code page cannot be told: %1 or %2</source>
        <translation>nedá sa určiť kódová stránka: %1, alebo %2</translation>
    </message>
    <message>
        <source>%1: %2 should be %3</source>
        <translation>%1: %2 má byť %3</translation>
    </message>
    <message>
        <source>%1 is %2, as chosen (%3)</source>
        <translation>%1 je %2, ako zvolené (%3)</translation>
    </message>
    <message>
        <source>%1 if %2</source>
        <translation>%1, ak ide o %2</translation>
    </message>
    <message>
        <source>%1 left as it came: %2</source>
        <translation>%1 ponechané, ako prišlo: %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>riadok %1, stĺpec %2</translation>
    </message>
    <message>
        <source>%1: %2, left as it came</source>
        <translation>%1: %2, ponechané, ako prišlo</translation>
    </message>
    <message>
        <source>%1: %2, repaired %3</source>
        <translation>%1: %2, opravené %3</translation>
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
    <message>
        <source>Looked-up text</source>
        <translation>Vyhľadaný text</translation>
    </message>
    <message>
        <source>Cannot open the repair window: %1</source>
        <translation>Okno opravy nie je možné otvoriť: %1</translation>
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
