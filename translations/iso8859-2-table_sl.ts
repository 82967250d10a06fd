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
    <message>
        <source>Open in Repair Window</source>
        <translation>Odpri v oknu za popravilo</translation>
    </message>
    <message>
        <source>Repair Text…</source>
        <translation>Popravi besedilo…</translation>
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
    <name>RepairWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>As it came</source>
        <translation>Kakršno je prišlo</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Popravljeno</translation>
    </message>
    <message>
        <source>Text as it came and repaired</source>
        <translation>Besedilo, kakršno je prišlo, in popravljeno</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Mesta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Odpri…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Shrani</translation>
    </message>
    <message>
        <source>Save Repaired &amp;As…</source>
        <translation>Shrani popravljeno &amp;kot…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zapri</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Urejanje</translation>
    </message>
    <message>
        <source>&amp;Undo Choice</source>
        <translation>&amp;Razveljavi izbiro</translation>
    </message>
    <message>
        <source>&amp;Redo Choice</source>
        <translation>Po&amp;novi izbiro</translation>
    </message>
    <message>
        <source>&amp;Copy Repaired Text</source>
        <translation>&amp;Skopiraj popravljeno besedilo</translation>
    </message>
    <message>
        <source>&amp;Paste Text</source>
        <translation>&amp;Prilepi besedilo</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>P&amp;ojdi</translation>
    </message>
    <message>
        <source>&amp;Next Spot</source>
        <translation>&amp;Naslednje mesto</translation>
    </message>
    <message>
        <source>&amp;Previous Spot</source>
        <translation>&amp;Prejšnje mesto</translation>
    </message>
    <message>
        <source>Open a file (Ctrl+O), paste a text (Ctrl+V) or drop one here.</source>
        <translation>Odprite datoteko (Ctrl+O), prilepite besedilo (Ctrl+V) ali ga povlecite sem.</translation>
    </message>
    <message>
        <source>Repair text</source>
        <translation>Popravilo besedila</translation>
    </message>
    <message>
        <source>%1 – Repair text</source>
        <translation>%1 – Popravilo besedila</translation>
    </message>
    <message>
        <source>The repair of %1 is not saved.</source>
        <translation>Popravilo %1 ni shranjeno.</translation>
    </message>
    <message>
        <source>Save it first?</source>
        <translation>Ga želite najprej shraniti?</translation>
    </message>
    <message>
        <source>Repairing %1…</source>
        <translation>Popravljam %1…</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Ni mogoče odpreti %1: %2</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled: nothing is shown.</source>
        <translation>Odpiranje %1 je bilo preklicano: nič ni prikazano.</translation>
    </message>
    <message>
        <source>The text is correct: nothing is highlighted.</source>
        <translation>Besedilo je pravilno: nič ni označeno.</translation>
    </message>
    <message>
        <source>Open Text</source>
        <translation>Odpri besedilo</translation>
    </message>
    <message>
        <source>Pasted text</source>
        <translation>Prilepljeno besedilo</translation>
    </message>
    <message>
        <source>Save Repaired Text</source>
        <translation>Shrani popravljeno besedilo</translation>
    </message>
    <message>
        <source>The text is correct: there is nothing to save.</source>
        <translation>Besedilo je pravilno: ničesar ni treba shraniti.</translation>
    </message>
    <message>
        <source>Not saved: %1 has changed on disk since it was opened. Open it again.</source>
        <translation>Ni shranjeno: %1 se je na disku spremenila, odkar je bila odprta. Odprite jo znova.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2; nothing was written.</source>
        <translation>Ni mogoče shraniti %1: %2; nič ni bilo zapisano.</translation>
    </message>
    <message>
        <source>Saved the repaired text as %1.</source>
        <translation>Popravljeno besedilo shranjeno kot %1.</translation>
    </message>
    <message>
        <source>%1, if %2</source>
        <translation>%1, če je %2</translation>
    </message>
    <message>
        <source>%1, as It Came</source>
        <translation>%1, kakršno je prišlo</translation>
    </message>
    <message>
        <source>Dropped text</source>
        <translation>Povlečeno besedilo</translation>
    </message>
</context>
<context>
    <name>RepairWords</name>
    <message>
        <source>left 1 word as it came: two mix-ups read it as different words</source>
        <translation>1 beseda je ostala, kakršna je prišla: dve zamenjavi jo bereta kot različni besedi</translation>
    </message>
    <message>
        <source>words left as they came: %1; two mix-ups read each as different words</source>
        <translation>besede, ki so ostale, kakršne so prišle: %1; dve zamenjavi bereta vsako kot različni besedi</translation>
    </message>
    <message>
        <source>No mix-up found: the text is left as it came</source>
        <translation>Ni najdene zamenjave: besedilo ostane, kakršno je prišlo</translation>
    </message>
    <message>
        <source>characters lost or unreadable on the way restored: %1</source>
        <translation>obnovljeni znaki, izgubljeni ali neberljivi na poti: %1</translation>
    </message>
    <message>
        <source>characters damaged on the way left as they came: %1</source>
        <translation>znaki, poškodovani na poti, ki so ostali, kakršni so prišli: %1</translation>
    </message>
    <message>
        <source>%1, not UTF-8</source>
        <translation>%1, ne UTF-8</translation>
    </message>
    <message>
        <source>in parts: %1</source>
        <translation>po delih: %1</translation>
    </message>
    <message>
        <source>it is not text: a NUL byte at byte %1</source>
        <translation>to ni besedilo: bajt NUL na bajtu %1</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-8 at byte %1</source>
        <translation>to ni besedilo: pokvarjen UTF-8 na bajtu %1</translation>
    </message>
    <message>
        <source>it is not text: broken UTF-16</source>
        <translation>to ni besedilo: pokvarjen UTF-16</translation>
    </message>
    <message>
        <source>it is not text: a line longer than 16 MiB</source>
        <translation>to ni besedilo: vrstica, daljša od 16 MiB</translation>
    </message>
    <message>
        <source>its code page cannot be told: %1 or %2</source>
        <translation>kodne strani ni mogoče določiti: %1 ali %2</translation>
    </message>
    <message>
        <source>%1: %2 should be %3</source>
        <translation>%1: %2 naj bo %3</translation>
    </message>
    <message>
        <source>%1 is %2, as chosen (%3)</source>
        <translation>%1 je %2, kot je izbrano (%3)</translation>
    </message>
    <message>
        <source>%1 if %2</source>
        <translation>%1, če je %2</translation>
    </message>
    <message>
        <source>%1 left as it came: %2</source>
        <translation>%1 je ostalo, kakršno je prišlo: %2</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>vrstica %1, stolpec %2</translation>
    </message>
    <message>
        <source>%1: %2, left as it came</source>
        <translation>%1: %2, ostalo, kakršno je prišlo</translation>
    </message>
    <message>
        <source>%1: %2, repaired %3</source>
        <translation>%1: %2, popravljeno %3</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>»%1«</translation>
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
    <message>
        <source>Looked-up text</source>
        <translation>Poiskano besedilo</translation>
    </message>
    <message>
        <source>Cannot open the repair window: %1</source>
        <translation>Okna za popravilo ni mogoče odpreti: %1</translation>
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
