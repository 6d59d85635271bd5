<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>BoardAccess</name>
    <message>
        <source>Dvojice: %1 a %2.</source>
        <translation>Pair: %1 and %2.</translation>
    </message>
    <message>
        <source>řádek %1, sloupec %2, rubem nahoru</source>
        <translation>row %1, column %2, face down</translation>
    </message>
    <message>
        <source>řádek %1, sloupec %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>řádek %1, sloupec %2, nalezeno: %3</source>
        <translation>row %1, column %2, found: %3</translation>
    </message>
    <message>
        <source>řádek %1, sloupec %2, nalezeno: %3 (%4)</source>
        <translation>row %1, column %2, found: %3 (%4)</translation>
    </message>
    <message>
        <source>řádek %1, sloupec %2, lícem nahoru: %3, neshoda</source>
        <translation>row %1, column %2, face up: %3, no match</translation>
    </message>
    <message>
        <source>řádek %1, sloupec %2, lícem nahoru: %3</source>
        <translation>row %1, column %2, face up: %3</translation>
    </message>
    <message>
        <source>%1 bod</source>
        <translation>%1 point</translation>
    </message>
    <message>
        <source>%1 body</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 bodů</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>Šipkami vyberte kartu, mezerníkem nebo Enterem ji otočte. Klávesa S řekne stav hry, klávesa T zopakuje poslední tah.</source>
        <translation>Choose a card with the arrow keys and turn it over with Space or Enter. The S key tells the state of the game, the T key repeats the last turn.</translation>
    </message>
    <message>
        <source>%1, řádek %2, sloupec %3</source>
        <translation>%1, row %2, column %3</translation>
    </message>
    <message>
        <source>%1, počítač</source>
        <translation>%1, computer</translation>
    </message>
    <message>
        <source>Nová hra, %1 x %1, hráči: %2. Začíná %3.</source>
        <translation>New game, %1 x %1, players: %2. %3 starts.</translation>
    </message>
    <message>
        <source>Nápověda: %1; %2.</source>
        <translation>Hint: %1; %2.</translation>
    </message>
    <message>
        <source>Dvojice: %1.</source>
        <translation>Pair: %1.</translation>
    </message>
    <message>
        <source>%1 má %2.</source>
        <translation>%1 has %2.</translation>
    </message>
    <message>
        <source>Neshoda.</source>
        <translation>No match.</translation>
    </message>
    <message>
        <source>Na tahu: %1.</source>
        <translation>Now playing: %1.</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <source>Konec hry. %1 %2. Čas trvání hry: %3.</source>
        <translation>Game over. %1 %2. Time played: %3.</translation>
    </message>
    <message>
        <source>Vítěz: %1.</source>
        <translation>Winner: %1.</translation>
    </message>
    <message>
        <source>Vítězové: %1.</source>
        <translation>Winners: %1.</translation>
    </message>
    <message>
        <source> a </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Neshoda: %1.</source>
        <translation>No match: %1.</translation>
    </message>
    <message>
        <source>Klávesy S a T: stav hry a poslední tah.</source>
        <translation>Keys S and T: game status and last turn.</translation>
    </message>
    <message>
        <source>Nápovědu teď nelze použít.</source>
        <translation>No hint can be used now.</translation>
    </message>
    <message>
        <source>Hra neběží. Novou hru zahájíte klávesami Ctrl+N.</source>
        <translation>No game is running. Press Ctrl+N to start a new game.</translation>
    </message>
    <message>
        <source>%1 má %2</source>
        <translation>%1 has %2</translation>
    </message>
    <message>
        <source>Na tahu: %1. Skóre: %2. Zbývá karet: %3. Čas hry: %4.</source>
        <translation>Now playing: %1. Scores: %2. Cards left: %3. Time: %4.</translation>
    </message>
    <message>
        <source>Zatím nikdo netáhl.</source>
        <translation>Nobody has played yet.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Hra neběží.</source>
        <translation>No game is running.</translation>
    </message>
    <message>
        <source>Na tahu je počítač.</source>
        <translation>The computer is playing.</translation>
    </message>
    <message>
        <source>Počkejte, karty se otáčejí.</source>
        <translation>Wait, the cards are turning.</translation>
    </message>
    <message>
        <source>Karta je už otočená.</source>
        <translation>That card is already face up.</translation>
    </message>
    <message>
        <source>Okraj. %1</source>
        <translation>Edge. %1</translation>
    </message>
    <message>
        <source>Hrací plocha</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>mezerník</source>
        <translation>space</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Hra pokračuje</source>
        <translation>The game goes on</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>sloupec %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>řádek %1</source>
        <translation>row %1</translation>
    </message>
</context>
<context>
    <name>CheckMenuItem</name>
    <message>
        <source>nezaškrtnuto</source>
        <translation>not checked</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Kartix nenašel své obrázkové sady ani nápovědu: nejsou ve složce „%1“ vedle programu ani ve složce „%2“.

Hra je zřejmě nainstalovaná neúplně; nainstalujte ji znovu.</source>
        <translation>Kartix cannot find its picture sets or its help: they are neither in the folder “%1” beside the program nor in the folder “%2”.

The game has probably not been installed completely; please install it again.</translation>
    </message>
</context>
<context>
    <name>GameRecords</name>
    <message>
        <source>Nejlepší čas na %1!</source>
        <translation>Best time on %1!</translation>
    </message>
    <message>
        <source>Nejlepší čas hráče %1 na %2!</source>
        <translation>Best time of %1 on %2!</translation>
    </message>
</context>
<context>
    <name>GuestBoard</name>
    <message>
        <source>Hostitel hru přerušil.</source>
        <translation>The host has stopped the game.</translation>
    </message>
    <message>
        <source>Dvojice pro %1: %2.</source>
        <translation>A pair for %1: %2.</translation>
    </message>
    <message>
        <source>%1, řádek %2, sloupec %3</source>
        <translation>%1, row %2, column %3</translation>
    </message>
    <message>
        <source>Odezva: %1 ms</source>
        <translation>Latency: %1 ms</translation>
    </message>
    <message>
        <source>%1 otáčí: %2.</source>
        <translation>%1 turns: %2.</translation>
    </message>
    <message>
        <source>Stůl čeká na začátek hry. U stolu sedí:</source>
        <translation>The table waits for the game to start. At the table:</translation>
    </message>
    <message>
        <source>%1 (tento počítač)</source>
        <translation>%1 (this computer)</translation>
    </message>
    <message>
        <source>%1 (počítač)</source>
        <translation>%1 (computer)</translation>
    </message>
</context>
<context>
    <name>HeadlessTable</name>
    <message>
        <source>Sada „%1“ nemá dvojice dvou různých obrázků, pro --pairing partners ji nelze použít.</source>
        <translation>The set “%1” has no pairs of two different pictures: it cannot be used with --pairing partners.</translation>
    </message>
    <message>
        <source>Kód stolu: %1</source>
        <translation>Table code: %1</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>Stůl „%1“ je ohlášen v místní síti.</source>
        <translation>The table “%1” is announced on the local network.</translation>
    </message>
    <message>
        <source>Stůl končí.</source>
        <translation>The table ends.</translation>
    </message>
    <message>
        <source>Místo %1: sedí %2.</source>
        <translation>Seat %1: %2 sits down.</translation>
    </message>
    <message>
        <source>Místo %1 je volné.</source>
        <translation>Seat %1 is free.</translation>
    </message>
    <message>
        <source>Místo %1: %2 je pryč.</source>
        <translation>Seat %1: %2 is away.</translation>
    </message>
    <message>
        <source>Místo %1: %2 je zpět.</source>
        <translation>Seat %1: %2 is back.</translation>
    </message>
    <message>
        <source>Místo %1: za hráče %2 hraje počítač.</source>
        <translation>Seat %1: the computer plays for %2.</translation>
    </message>
    <message>
        <source>Nová hra na ploše %1 x %2: %3.</source>
        <translation>New game on a board of %1 x %2: %3.</translation>
    </message>
    <message>
        <source>Konec hry: %1.</source>
        <translation>Game over: %1.</translation>
    </message>
    <message>
        <source>Výsledek hry se nepodařilo uložit: %1</source>
        <translation>The result of the game could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Navigace</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vpřed</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Úvod</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Obsah nápovědy</source>
        <translation>Help contents</translation>
    </message>
    <message>
        <source>Stránka nápovědy</source>
        <translation>Help page</translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message>
        <source>%1, skóre %2</source>
        <translation>%1, score %2</translation>
    </message>
</context>
<context>
    <name>HostOptions</name>
    <message>
        <source>Sada obrázků „%1“ nebyla nalezena.</source>
        <translation>The picture set “%1” was not found.</translation>
    </message>
    <message>
        <source>Spustit bez okna stůl, ke kterému se připojují hosté z jiných počítačů; vypisuje kód stolu, port a události stolu.</source>
        <translation>Run a table without a window that guests at other computers join; prints the table&apos;s code, its port and what happens at the table.</translation>
    </message>
    <message>
        <source>Port stolu (výchozí 47474, 0 vybere volný).</source>
        <translation>The table&apos;s port (default 47474, 0 picks a free one).</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>Počet hráčů u stolu, 1 až 4 (výchozí 2).</source>
        <translation>The number of players at the table, 1 to 4 (default 2).</translation>
    </message>
    <message>
        <source>počet</source>
        <translation>count</translation>
    </message>
    <message>
        <source>Kolik z hráčů hraje počítač (výchozí 0); první místa patří hostům, poslední počítači.</source>
        <translation>How many of the players the computer plays (default 0); the first seats are the guests&apos;, the last ones the computer&apos;s.</translation>
    </message>
    <message>
        <source>Úroveň počítače, 1 až 4 (výchozí 2), i za hosta, který je pryč.</source>
        <translation>The computer&apos;s level, 1 to 4 (default 2), also for a guest who is away.</translation>
    </message>
    <message>
        <source>úroveň</source>
        <translation>level</translation>
    </message>
    <message>
        <source>Velikost hrací plochy: 4, 6 nebo 8 karet na stranu (výchozí 4).</source>
        <translation>The size of the board: 4, 6 or 8 cards a side (default 4).</translation>
    </message>
    <message>
        <source>karet</source>
        <translation>cards</translation>
    </message>
    <message>
        <source>Sada obrázků podle jména své složky (výchozí jako ve hře).</source>
        <translation>The picture set by the name of its folder (default as in the game).</translation>
    </message>
    <message>
        <source>složka</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Co ukazují dvě karty dvojice: same stejný obrázek (výchozí), word obrázek a jeho název, partners dva různé obrázky sady dvojic.</source>
        <translation>What the two cards of a pair show: same the same picture (default), word a picture and its name, partners two different pictures of a set of pairs.</translation>
    </message>
    <message>
        <source>druh</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>Obrázky každé hry vybírat ze všech obrázků sady.</source>
        <translation>Draw the pictures of each game from all the pictures of the set.</translation>
    </message>
    <message>
        <source>Kód stolu, jinak pro každé spuštění nový. Volbu vidí každý účet počítače ve výpisu běžících programů; bezpečnější je proměnná prostředí KARTIX_TABLE_CODE.</source>
        <translation>The table&apos;s code, else a new one for each run. Every account of the computer sees this option in the list of processes; the environment variable KARTIX_TABLE_CODE is safer.</translation>
    </message>
    <message>
        <source>kód</source>
        <translation>code</translation>
    </message>
    <message>
        <source>Jméno stolu v seznamu stolů místní sítě (výchozí jméno počítače).</source>
        <translation>The table&apos;s name in the list of tables on the local network (default the computer&apos;s name).</translation>
    </message>
    <message>
        <source>jméno</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Za hráče, který je pryč déle než tolik sekund, hraje počítač, dokud se nevrátí (výchozí 60, 0 čeká na něj).</source>
        <translation>A player who is away for longer than this many seconds is played by the computer until back (default 60, 0 waits for them).</translation>
    </message>
    <message>
        <source>sekundy</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Volba --%1 chce celé číslo od %2 do %3, ne „%4“.</source>
        <translation>The option --%1 takes a whole number from %2 to %3, not “%4”.</translation>
    </message>
    <message>
        <source>Volba --size chce 4, 6 nebo 8, ne „%1“.</source>
        <translation>The option --size takes 4, 6 or 8, not “%1”.</translation>
    </message>
    <message>
        <source>Volba --pairing chce same, word nebo partners, ne „%1“.</source>
        <translation>The option --pairing takes same, word or partners, not “%1”.</translation>
    </message>
    <message>
        <source>Kód stolu z %1 není platný: má osm znaků, číslice a písmena kromě I, L, O a U, například XD9Y-5YPF.</source>
        <translation>The table&apos;s code from %1 is not valid: it has eight characters, digits and letters other than I, L, O and U, such as XD9Y-5YPF.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Soubor „%1“ nelze uložit: %2</source>
        <translation>The file “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>na jeho místě je něco jiného než soubor</source>
        <translation>something other than a file is in its place</translation>
    </message>
    <message>
        <source>odkaz vede k souboru, který vám nepatří</source>
        <translation>the link leads to a file that is not yours</translation>
    </message>
</context>
<context>
    <name>KartixError</name>
    <message>
        <source>Index seznamu je mimo rozsah (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
</context>
<context>
    <name>MakeSetCommand</name>
    <message>
        <source>Použití: %1 --name NÁZEV [--back SOUBOR] [--output SLOŽKA] SOUBOR-NEBO-SLOŽKA…
Bez argumentů otevře okno.

Vytvoří obrázkovou sadu pro hru Kartix z 32 obrázků (JPEG, PNG, BMP, GIF a další),
vzatých podle jména; je-li jich víc, použije prvních 32. Každý obrázek ořízne na čtverec
kolem středu a zmenší na %2 × %2 bodů.

Volby:
  --name NÁZEV      název sady, pod kterým ji hra nabídne
  --back SOUBOR     obrázek rubu karet (jinak se rub vytvoří)
  --output SLOŽKA   kam sadu uložit (jinak %3)
  --pairs           sada dvojic dvou různých obrázků: obrázky se berou po dvou,
                    první a druhý tvoří první dvojici, třetí a čtvrtý druhou…
  -h, --help        vypíše tuto nápovědu
  --version         vypíše verzi
</source>
        <translation>Usage: %1 --name NAME [--back FILE] [--output FOLDER] FILE-OR-FOLDER…
Without arguments it opens a window.

Makes a picture set for the game Kartix from 32 pictures (JPEG, PNG, BMP, GIF and more),
taken in name order; if there are more, it uses the first 32. It crops each picture to a
square around its centre and scales it to %2 × %2 pixels.

Options:
  --name NAME       the name under which the game offers the set
  --back FILE       the picture for the back of the cards (otherwise one is drawn)
  --output FOLDER   where to save the set (otherwise %3)
  --pairs           a set of pairs of two different pictures: the pictures are taken
                    two by two, the first and second make the first pair, and so on
  -h, --help        prints this help
  --version         prints the version
</translation>
    </message>
    <message>
        <source>Neznámá volba „%1“.</source>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>Za volbou „%1“ chybí hodnota.</source>
        <translation>The option “%1” needs a value.</translation>
    </message>
    <message>
        <source>Chybí název sady: zadejte jej volbou --name.</source>
        <translation>The set has no name: give it with --name.</translation>
    </message>
    <message>
        <source>Chybí obrázky: zadejte soubory nebo složky s nimi.</source>
        <translation>No pictures: give the files or the folders that hold them.</translation>
    </message>
    <message>
        <source>Nápovědu vypíše %1 --help.
</source>
        <translation>Run %1 --help for help.
</translation>
    </message>
    <message>
        <source>Sada „%1“ je hotová ve složce %2
Hra Kartix ji nabídne při příštím spuštění.
</source>
        <translation>The set “%1” is ready in the folder %2
Kartix will offer it the next time it starts.
</translation>
    </message>
    <message>
        <source>Obrázek rubu „%1“ nelze načíst: %2.</source>
        <translation>The back picture “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Přeskočeno, nelze načíst: %1</source>
        <translation>Skipped, cannot be read: %1</translation>
    </message>
    <message>
        <source>Za volbou „%1“ je prázdná cesta: zadejte složku, kam sadu uložit, nebo volbu vynechejte.</source>
        <translation>The option “%1” is given an empty path: name the folder to save the set in, or leave the option out.</translation>
    </message>
</context>
<context>
    <name>MakeSetWindow</name>
    <message>
        <source>Vybráno obrázků: %1 z %2. Sada dvojic jich potřebuje %3: první a druhý vybraný tvoří první dvojici, třetí a čtvrtý druhou…</source>
        <translation>Pictures chosen: %1 of %2. A set of pairs needs %3: the first and second chosen make the first pair, the third and fourth the second…</translation>
    </message>
    <message>
        <source>&amp;Dvojice dvou různých obrázků: obrázky se berou po dvou</source>
        <translation>&amp;Pairs of two different pictures: the pictures are taken two by two</translation>
    </message>
    <message>
        <source>Kartix – nová obrázková sada</source>
        <translation>Kartix – new picture set</translation>
    </message>
    <message>
        <source>&amp;Vybrat složku…</source>
        <translation>&amp;Choose Folder…</translation>
    </message>
    <message>
        <source>Vyberte složku s obrázky, nebo obrázky přetáhněte do tohoto okna.</source>
        <translation>Choose a folder of pictures, or drag pictures into this window.</translation>
    </message>
    <message>
        <source>Z&amp;měnit rub…</source>
        <translation>Change &amp;Back…</translation>
    </message>
    <message>
        <source>Vý&amp;chozí rub</source>
        <translation>&amp;Default Back</translation>
    </message>
    <message>
        <source>Vy&amp;tvořit sadu</source>
        <translation>Create &amp;Set</translation>
    </message>
    <message>
        <source>Obrázky sady</source>
        <translation>Pictures of the set</translation>
    </message>
    <message>
        <source>Rub karet</source>
        <translation>Card back</translation>
    </message>
    <message>
        <source>&amp;Název sady:</source>
        <translation>Set &amp;name:</translation>
    </message>
    <message>
        <source>Rub karet:</source>
        <translation>Card back:</translation>
    </message>
    <message>
        <source>Přetažené soubory a složky</source>
        <translation>Dropped files and folders</translation>
    </message>
    <message>
        <source>Sada „%1“ je hotová ve složce %2. Hra Kartix ji nabídne při příštím spuštění.</source>
        <translation>The set “%1” is ready in the folder %2. Kartix will offer it the next time it starts.</translation>
    </message>
    <message>
        <source>Složka s obrázky</source>
        <translation>Folder of Pictures</translation>
    </message>
    <message>
        <source>Obrázek rubu karet</source>
        <translation>Picture for the Card Back</translation>
    </message>
    <message>
        <source>Obrázky (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.tif *.tiff)</source>
        <translation>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Vybráno obrázků: %1 z %2. Sada jich potřebuje %3.</source>
        <translation>Pictures chosen: %1 of %2. A set needs %3.</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst: %2.</source>
        <translation>The picture “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>&amp;Ponechat všechny vybrané obrázky (nejvýše %1)</source>
        <translation>&amp;Keep all the pictures chosen (at most %1)</translation>
    </message>
    <message>
        <source>Sada pak má i obrázky 33 a další, ze kterých hra může obrázky losovat.</source>
        <translation>The set then has pictures 33 and on too, from which the game can draw its pictures.</translation>
    </message>
    <message>
        <source>Vybráno obrázků: %1 z %2. Sada jich potřebuje %3 až %4.</source>
        <translation>Pictures chosen: %1 of %2. A set needs %3 to %4 of them.</translation>
    </message>
</context>
<context>
    <name>PauseCover</name>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>obrázek %1</source>
        <translation>picture %1</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>je to složka, ne soubor</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>je to roura (FIFO), ne obyčejný soubor</source>
        <translation>it is a pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>je to soket, ne obyčejný soubor</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>je to zařízení, ne obyčejný soubor</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>soubor neexistuje</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>chybí oprávnění soubor číst</source>
        <translation>there is no permission to read the file</translation>
    </message>
    <message>
        <source>soubor nelze otevřít</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>nejde o obrázek v žádném formátu, který program umí číst</source>
        <translation>it is not a picture in any format the program can read</translation>
    </message>
    <message>
        <source>obrázek je poškozený nebo neúplný</source>
        <translation>the picture is damaged or incomplete</translation>
    </message>
    <message>
        <source>obrázek je příliš velký (%1 × %2 bodů)</source>
        <translation>the picture is too large (%1 × %2 pixels)</translation>
    </message>
    <message>
        <source>soubor je neúplný: data obrázku končí dřív, než má obrázek konec</source>
        <translation>the file is incomplete: the picture data ends before the picture does</translation>
    </message>
    <message>
        <source>obrázek je příliš složitý: má víc než %1 průchodů</source>
        <translation>the picture is too complex: it has more than %1 scans</translation>
    </message>
</context>
<context>
    <name>PluginNetworkLinks</name>
    <message>
        <source>Síťová hra není k dispozici: %1</source>
        <translation>Network play is not available: %1</translation>
    </message>
</context>
<context>
    <name>PluginSoundService</name>
    <message>
        <source>Kartix: zvukový modul nelze načíst (%1), hra bude bez zvuků.</source>
        <translation>Kartix: the sound module cannot be loaded (%1); the game will play without sounds.</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>Adresu %1 se nepodařilo otevřít: systém nemá program, který by ji otevřel.

Ten obvykle přináší balíček xdg-utils spolu s webovým prohlížečem.</source>
        <translation>The address %1 could not be opened: the system has no program to open it.

That usually comes with the package xdg-utils and a web browser.</translation>
    </message>
</context>
<context>
    <name>QtSoundService</name>
    <message>
        <source>Kartix: není k dispozici žádný zvukový výstup, hra bude bez zvuků.</source>
        <translation>Kartix: no sound output is available; the game will play without sounds.</translation>
    </message>
    <message>
        <source>Kartix: zvuk %1 chybí nebo je poškozený, hra bude bez něj.</source>
        <translation>Kartix: the sound %1 is missing or damaged; the game will play without it.</translation>
    </message>
</context>
<context>
    <name>SetMaker</name>
    <message>
        <source>Sada dvojic potřebuje %1 dvojic obrázků, které lze načíst; takových dvojic je jen %2.</source>
        <translation>A set of pairs needs %1 pairs of pictures that can be read; there are only %2 such pairs.</translation>
    </message>
    <message>
        <source>druhý obrázek dvojice nelze načíst</source>
        <translation>the other picture of its pair cannot be read</translation>
    </message>
    <message>
        <source>Obrázky dvojic se berou po dvou, ale souborů je lichý počet (%1): poslednímu chybí druhý obrázek dvojice.</source>
        <translation>The pictures of pairs are taken two by two, but there is an odd number of files (%1): the last one lacks the second picture of its pair.</translation>
    </message>
    <message>
        <source>Zadejte název sady.</source>
        <translation>Enter a name for the set.</translation>
    </message>
    <message>
        <source>Název sady „%1“ obsahuje znaky, které hra neumí uložit: %2

Použijte písmena české abecedy, číslice a běžná znaménka.</source>
        <translation>The set name “%1” contains characters the game cannot store: %2

Use the letters of the English or Czech alphabet, digits and common punctuation.</translation>
    </message>
    <message>
        <source>Název sady „%1“ nelze použít: nesmí začínat ani končit mezerou nebo uvozovkami, obsahovat konec řádku ani být delší než %2 znaků.</source>
        <translation>The set name “%1” cannot be used: it must not begin or end with a space or quotation marks, contain a line break or be longer than %2 characters.</translation>
    </message>
    <message>
        <source>Chybí obrázek rubu karet.</source>
        <translation>The picture for the back of the cards is missing.</translation>
    </message>
    <message>
        <source>Nová sada se nedá načíst: %1</source>
        <translation>The new set cannot be loaded: %1</translation>
    </message>
    <message>
        <source>Sadu nelze přesunout do složky „%1“.</source>
        <translation>The set cannot be moved to the folder “%1”.</translation>
    </message>
    <message>
        <source>Ve složce „%1“ už je příliš mnoho sad nazvaných „%2“.</source>
        <translation>The folder “%1” already holds too many sets named “%2”.</translation>
    </message>
    <message>
        <source>Vytváření sady bylo přerušeno.</source>
        <translation>Making the set was interrupted.</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze zapsat do složky „%2“: %3.</source>
        <translation>The picture “%1” cannot be written to the folder “%2”: %3.</translation>
    </message>
    <message>
        <source>Složku „%1“ nelze vytvořit: %2.</source>
        <translation>The folder “%1” cannot be created: %2.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze zapsat do složky „%2“: %3.</source>
        <translation>The file “%1” cannot be written to the folder “%2”: %3.</translation>
    </message>
    <message>
        <source>neviditelný znak U+%1</source>
        <translation>invisible character U+%1</translation>
    </message>
</context>
<context>
    <name>SetPictures</name>
    <message>
        <source>Soubor ani složka „%1“ neexistuje.</source>
        <translation>There is no file or folder “%1”.</translation>
    </message>
    <message>
        <source>Nalezeno použitelných obrázků: %1. Sada jich potřebuje %2.</source>
        <translation>Usable pictures found: %1. A set needs %2.</translation>
    </message>
    <message>
        <source>Tyto soubory nelze načíst jako obrázky:</source>
        <translation>These files cannot be read as pictures:</translation>
    </message>
</context>
<context>
    <name>SetupStore</name>
    <message>
        <source>Nastavení nelze uložit do %1.</source>
        <translation>The settings cannot be saved to %1.</translation>
    </message>
    <message>
        <source>na jeho místě je složka</source>
        <translation>there is a folder in its place</translation>
    </message>
    <message>
        <source>není to obyčejný soubor</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>odkaz nevede na obyčejný soubor</source>
        <translation>the link does not lead to a regular file</translation>
    </message>
    <message>
        <source>odkaz vede na soubor jiného uživatele</source>
        <translation>the link leads to a file of another user</translation>
    </message>
    <message>
        <source>nelze zapsat dočasný soubor</source>
        <translation>a temporary file cannot be written</translation>
    </message>
    <message>
        <source>zamkla ho jiná spuštěná hra</source>
        <translation>another running game has locked it</translation>
    </message>
    <message>
        <source>nelze vytvořit zámek</source>
        <translation>the lock cannot be created</translation>
    </message>
    <message>
        <source>Nastavení hry nelze načíst ze souboru „%1“: %2.

Hra začíná s výchozím nastavením. Soubor ponechá, jak je, a změny nastavení si do příštího spuštění nezapamatuje.</source>
        <translation>The game settings cannot be read from the file “%1”: %2.

The game starts with the default settings. It leaves the file as it is and will not remember changes to the settings until the next start.</translation>
    </message>
    <message>
        <source>Nastavení hry nelze uložit do souboru „%1“: %2.

Hra běží dál, jen si změny nastavení do příštího spuštění nezapamatuje.</source>
        <translation>The game settings cannot be saved to the file “%1”: %2.

The game goes on, but it will not remember changes to the settings until the next start.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>disk je jen pro čtení</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>disk je plný</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>nemáte potřebné oprávnění</source>
        <translation>you do not have permission</translation>
    </message>
    <message>
        <source>soubor nebo složka neexistuje</source>
        <translation>there is no such file or folder</translation>
    </message>
    <message>
        <source>vyčerpali jste místo, které máte na disku vyhrazené</source>
        <translation>you have used up your disk quota</translation>
    </message>
    <message>
        <source>část cesty není složka</source>
        <translation>part of the path is not a folder</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>O aplikaci...</source>
        <translation>About Kartix</translation>
    </message>
    <message>
        <source>verze %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>© 2026 Tým Kartix</source>
        <translation>© 2026 the Kartix team</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Obrázky: Noto Emoji © Google, Apache 2.0</source>
        <translation>Pictures: Noto Emoji © Google, Apache 2.0</translation>
    </message>
</context>
<context>
    <name>TCoJeNoveho</name>
    <message>
        <source>Co je nového?</source>
        <translation>What&apos;s New</translation>
    </message>
    <message>
        <source>&amp;Zavřít</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>THrac</name>
    <message>
        <source>Obtížnost nesmí být záporné číslo!</source>
        <translation>The level must not be a negative number!</translation>
    </message>
</context>
<context>
    <name>THraciPlocha</name>
    <message>
        <source>slovo: %1</source>
        <translation>word: %1</translation>
    </message>
    <message>
        <source>Vlastnik plochy musí být TPanel!</source>
        <translation>The owner of the board must be a TPanel!</translation>
    </message>
    <message>
        <source>Špatný počet hráčů</source>
        <translation>Wrong number of players</translation>
    </message>
    <message>
        <source>Chybná velikost hracího pole</source>
        <translation>Invalid board size</translation>
    </message>
    <message>
        <source>Není přiřazena obrázková sada!</source>
        <translation>No picture set has been assigned!</translation>
    </message>
    <message>
        <source>Není určen ani jeden hráč do hry!</source>
        <translation>No player has been set for the game!</translation>
    </message>
    <message>
        <source>Počet obrázků hry neodpovídá velikosti hracího pole</source>
        <translation>The number of pictures of the game does not match the board size</translation>
    </message>
</context>
<context>
    <name>TKonecHry</name>
    <message>
        <source>Konec hry</source>
        <translation>Game Over</translation>
    </message>
    <message>
        <source>Čas trvání hry:</source>
        <translation>Time played:</translation>
    </message>
    <message>
        <source>Výsledková listina</source>
        <translation>Scoreboard</translation>
    </message>
    <message>
        <source>Pořadí</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Jméno hráče</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Hrát znovu</source>
        <translation>Play Again</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Výsledková listina:</source>
        <translation>Scoreboard:</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Stavový řádek</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Čas hry:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Zbývá karet:</source>
        <translation>Cards left:</translation>
    </message>
    <message>
        <source>Skóre hráčů:</source>
        <translation>Scores:</translation>
    </message>
    <message>
        <source>Aktivní hráč:</source>
        <translation>Current player:</translation>
    </message>
    <message>
        <source>Uživatel</source>
        <translation>Human</translation>
    </message>
    <message>
        <source>Čas hry: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>Zbývá karet: %1</source>
        <translation>Cards left: %1</translation>
    </message>
    <message>
        <source>Skóre hráčů: [%1]</source>
        <translation>Scores: [%1]</translation>
    </message>
    <message>
        <source>Aktivní hráč: %1 - %2 (%3)</source>
        <translation>Current player: %1 - %2 (%3)</translation>
    </message>
    <message>
        <source>Nepodařilo se uložit výsledky odehranýh her.</source>
        <translation>The game history could not be saved.</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Soubor s výsledky odehraných her nelze přečíst. Aby se neztratil, byl přejmenován na „%1“.</source>
        <translation>The game history file could not be read. To keep it safe, it has been renamed to “%1”.</translation>
    </message>
    <message>
        <source>Načítání obrázků: %v z %m</source>
        <translation>Loading pictures: %v of %m</translation>
    </message>
    <message>
        <source>Aktivní hráč: --</source>
        <translation>Current player: --</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Právě probíhá hra. Pokud chcete zahájit novou hru, musíte tuto přerušit.

Opravdu zahájit novou hru?</source>
        <translation>A game is in progress. To start a new game, you have to abandon this one.

Do you really want to start a new game?</translation>
    </message>
    <message>
        <source>Právě probíhá hra u stolu jinde. Pokud od stolu odejdete, hra se na tomto počítači nezapíše.

Opravdu odejít od stolu?</source>
        <translation>A game is in progress at a table elsewhere. If you leave the table, this computer will not record the game.

Do you really want to leave the table?</translation>
    </message>
    <message>
        <source>Doba odezvy stolu</source>
        <translation>The table&apos;s round-trip time</translation>
    </message>
    <message>
        <source>Opravdu přerušit aktuální hru?</source>
        <translation>Do you really want to abandon the current game?</translation>
    </message>
    <message>
        <source>&amp;Hra</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Nová hra...</source>
        <translation>&amp;New Game...</translation>
    </message>
    <message>
        <source>&amp;Přerušit aktuální hru</source>
        <translation>&amp;Abandon Game</translation>
    </message>
    <message>
        <source>&amp;Možnosti hry...</source>
        <translation>Game &amp;Options...</translation>
    </message>
    <message>
        <source>Ná&amp;hodná nápověda</source>
        <translation>Random &amp;Hint</translation>
    </message>
    <message>
        <source>Přehled &amp;odehraných her...</source>
        <translation>Game Histor&amp;y...</translation>
    </message>
    <message>
        <source>&amp;Konec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Co je nového?</source>
        <translation>&amp;What&apos;s New?</translation>
    </message>
    <message>
        <source>&amp;O aplikaci...</source>
        <translation>&amp;About Kartix...</translation>
    </message>
    <message>
        <source>Počítač čeká, až &amp;dozní řeč</source>
        <translation>Computer &amp;Waits for Speech</translation>
    </message>
    <message>
        <source>&amp;Zvuky</source>
        <translation>&amp;Sounds</translation>
    </message>
    <message>
        <source>&amp;Celá obrazovka</source>
        <translation>&amp;Full Screen</translation>
    </message>
    <message>
        <source>Všech %1 jmen pro kopie už bylo obsazeno, a tak tato kopie nahradila nejstarší z nich, dřívější soubor „%2“.</source>
        <translation>All %1 names for copies were already taken, so this copy replaced the oldest of them, the earlier file “%2”.</translation>
    </message>
    <message>
        <source>Soubory s odloženými výsledky her nelze přečíst (celkem %1). Aby se neztratily a nečetly se při každém spuštění, byly přejmenovány, například na „%2“.</source>
        <translation>Files of set-aside game results could not be read (%1 in all). To keep them safe and not read them at every start, they have been renamed, for example to “%2”.</translation>
    </message>
    <message>
        <source>Na místě souboru s výsledky odehraných her „%1“ je něco jiného než soubor. Hra ho nechá, jak je, a začne bez výsledků.</source>
        <translation>Something other than a file is in the place of the game history file “%1”. The game leaves it as it is and starts without a history.</translation>
    </message>
    <message>
        <source>Novou hru začnete klávesami %1 nebo v nabídce %2 → %3</source>
        <translation>Start a new game with %1 or from the menu %2 → %3</translation>
    </message>
    <message>
        <source>Seznam změn „%1“ se nepodařilo přečíst: %2</source>
        <translation>The list of changes “%1” could not be read: %2</translation>
    </message>
    <message>
        <source>Soubor s rekordy „%1“ nelze přečíst. Rekordy byly sestaveny znovu z výsledků odehraných her.</source>
        <translation>The records file “%1” could not be read. The records have been built again from the game history.</translation>
    </message>
    <message>
        <source>Soubor s rekordy nelze přečíst. Aby se neztratil, byl přejmenován na „%1“, a rekordy byly sestaveny znovu z výsledků odehraných her.</source>
        <translation>The records file could not be read. To keep it safe, it has been renamed to “%1”, and the records have been built again from the game history.</translation>
    </message>
    <message>
        <source>Nepodařilo se uložit rekordy.</source>
        <translation>The records could not be saved.</translation>
    </message>
    <message>
        <source>&amp;Statistiky...</source>
        <translation>S&amp;tatistics…</translation>
    </message>
    <message>
        <source>P&amp;auza</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>H&amp;rát po síti…</source>
        <translation>P&amp;lay over Network…</translation>
    </message>
    <message>
        <source>Stůl se nepodařilo založit na portu %1: %2</source>
        <translation>The table could not be opened on port %1: %2</translation>
    </message>
    <message>
        <source>Kartix – stůl %1, port %2</source>
        <translation>Kartix – table %1, port %2</translation>
    </message>
    <message>
        <source>&amp;Ukončit stůl</source>
        <translation>&amp;End Table</translation>
    </message>
    <message>
        <source>Právě probíhá hra. Pokud stůl ukončíte, hra skončí a hosté odejdou.

Opravdu ukončit stůl?</source>
        <translation>A game is in progress. If you end the table, the game ends and the guests leave.

Really end the table?</translation>
    </message>
</context>
<context>
    <name>TNastaveni</name>
    <message>
        <source>Obrázková sada „%1“ nemá ke svým obrázkům druhé obrázky dvojic.

Zvolte jinou sadu, nebo v Dalších možnostech jiné dvojice karet.</source>
        <translation>The picture set “%1” has no second pictures for its pictures.

Choose another set, or other pairs of cards in More options.</translation>
    </message>
    <message>
        <source>Jedna karta dvojice ukazuje obrázek, druhá obrázek, který k němu sada přiřazuje, například číslici a tečky. Jen pro sady, které takové dvojice mají.</source>
        <translation>One card of a pair shows a picture, the other the picture the set pairs with it, such as a numeral and its dots. Only for sets that have such pairs.</translation>
    </message>
    <message>
        <source>Jedna karta dvojice ukazuje obrázek, druhá jeho název. Hráč hledá k obrázku jeho slovo.</source>
        <translation>One card of a pair shows the picture, the other its name. The player looks for the word of each picture.</translation>
    </message>
    <message>
        <source>Obě karty dvojice ukazují stejný obrázek.</source>
        <translation>Both cards of a pair show the same picture.</translation>
    </message>
    <message>
        <source>Dvojice &amp;karet:</source>
        <translation>&amp;Pairs of cards:</translation>
    </message>
    <message>
        <source>Dva různé obrázky ze sady</source>
        <translation>Two different pictures of the set</translation>
    </message>
    <message>
        <source>Obrázek a slovo</source>
        <translation>A picture and its word</translation>
    </message>
    <message>
        <source>Dva stejné obrázky</source>
        <translation>Two same pictures</translation>
    </message>
    <message>
        <source>Hráč č.%1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Amatér</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Začátečník</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Profesionál</source>
        <translation>Professional</translation>
    </message>
    <message>
        <source>Mistr světa</source>
        <translation>World Champion</translation>
    </message>
    <message>
        <source>Nastavení hry</source>
        <translation>Game Options</translation>
    </message>
    <message>
        <source>Parametry hry</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>1 hráč</source>
        <translation>1 player</translation>
    </message>
    <message>
        <source>2 hráči</source>
        <translation>2 players</translation>
    </message>
    <message>
        <source>3 hráči</source>
        <translation>3 players</translation>
    </message>
    <message>
        <source>4 hráči</source>
        <translation>4 players</translation>
    </message>
    <message>
        <source>malé</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>střední</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>velké</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Počet &amp;hráčů:</source>
        <translation>Number of &amp;players:</translation>
    </message>
    <message>
        <source>&amp;Velikost hracího pole:</source>
        <translation>&amp;Board size:</translation>
    </message>
    <message>
        <source>Obrázková &amp;sada:</source>
        <translation>Picture &amp;set:</translation>
    </message>
    <message>
        <source>Vlastnosti hráčů</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Hráči</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Role hráče</source>
        <translation>Played by</translation>
    </message>
    <message>
        <source>&amp;Uživatel</source>
        <translation>&amp;Human</translation>
    </message>
    <message>
        <source>&amp;Počítač</source>
        <translation>&amp;Computer</translation>
    </message>
    <message>
        <source>Ú&amp;roveň hry počítače:</source>
        <translation>Computer &amp;level:</translation>
    </message>
    <message>
        <source>Jméno hráče:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Není k dispozici žádná obrázková sada. Nelze zahájit hru.

Chybu lze zřejmě napravit přeinstalací hry Kartix.</source>
        <translation>No picture set is available, so no game can start.

Reinstalling Kartix will probably put this right.</translation>
    </message>
    <message>
        <source>Hra &amp;a hráči</source>
        <translation>&amp;Game and Players</translation>
    </message>
    <message>
        <source>&amp;Obrázky ze všech obrázků sady</source>
        <translation>Pictures from the &amp;whole set</translation>
    </message>
    <message>
        <source>Dvojice dostanou obrázky vylosované pro každou hru ze všech obrázků sady, ne jen prvních 8, 18 nebo 32.</source>
        <translation>The pairs get pictures drawn for every game from all the pictures of the set, not just the first 8, 18 or 32.</translation>
    </message>
    <message>
        <source>2 sekundy</source>
        <translation>2 seconds</translation>
    </message>
    <message>
        <source>4 sekundy</source>
        <translation>4 seconds</translation>
    </message>
    <message>
        <source>do dalšího kliknutí nebo klávesy</source>
        <translation>until the next click or key</translation>
    </message>
    <message>
        <source>Doba ukázání neshody</source>
        <translation>Time a miss stays shown</translation>
    </message>
    <message>
        <source>Jak dlouho zůstanou dvě různé karty hráče lícem nahoru. Tahy počítače se nemění.</source>
        <translation>How long a player&apos;s two different cards stay face up. The computer&apos;s turns do not change.</translation>
    </message>
    <message>
        <source>&amp;Doba ukázání neshody:</source>
        <translation>&amp;Time a miss stays shown:</translation>
    </message>
    <message>
        <source>Další &amp;možnosti</source>
        <translation>&amp;More Options</translation>
    </message>
    <message>
        <source>Na &amp;jiném počítači</source>
        <translation>At an&amp;other computer</translation>
    </message>
    <message>
        <source>Hráč, který přisedne ke stolu z jiného počítače. Jméno dostane od něj.</source>
        <translation>A player who joins the table from another computer. The name comes from there.</translation>
    </message>
</context>
<context>
    <name>TPictureSet</name>
    <message>
        <source>Sadě chybí obrázek „%1“, druhý obrázek dvojice k obrázku „%2“</source>
        <translation>The set lacks the picture “%1”, the second picture of the pair of “%2”</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst jako bitmapu</source>
        <translation>The picture “%1” cannot be read as a bitmap</translation>
    </message>
    <message>
        <source>Obrázek „%1“ je poškozený: soubor je kratší, než udává jeho hlavička</source>
        <translation>The picture “%1” is damaged: the file is shorter than its header says</translation>
    </message>
    <message>
        <source>Neúplná sada obrázků</source>
        <translation>Incomplete picture set</translation>
    </message>
    <message>
        <source>Obrázek „%1“ je příliš velký, nelze ho načíst</source>
        <translation>The picture “%1” is too large to be loaded</translation>
    </message>
</context>
<context>
    <name>TSitovaHra</name>
    <message>
        <source>Hrát po síti</source>
        <translation>Play over Network</translation>
    </message>
    <message>
        <source>&amp;Založit stůl na tomto počítači</source>
        <translation>&amp;Host a table on this computer</translation>
    </message>
    <message>
        <source>V možnostech hry vyberete, kdo hraje na jiném počítači. Řekněte hostům kód stolu a port.</source>
        <translation>In the game options you choose who plays at another computer. Tell the guests the table&apos;s code and the port.</translation>
    </message>
    <message>
        <source>Kód pro hosty:</source>
        <translation>Code for guests:</translation>
    </message>
    <message>
        <source>Kód pro hosty: %1</source>
        <translation>Code for guests: %1</translation>
    </message>
    <message>
        <source>&amp;Připojit se ke stolu jinde</source>
        <translation>&amp;Join a table elsewhere</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Kód stolu</source>
        <translation>Table code</translation>
    </message>
    <message>
        <source>Jméno hráče</source>
        <translation>Player&apos;s name</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Adresa:</source>
        <translation>&amp;Address:</translation>
    </message>
    <message>
        <source>&amp;Kód stolu:</source>
        <translation>Table &amp;code:</translation>
    </message>
    <message>
        <source>&amp;Jméno hráče:</source>
        <translation>Player&apos;s &amp;name:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stoly v místní síti</source>
        <translation>Tables on the local network</translation>
    </message>
    <message>
        <source>&amp;Stoly v místní síti:</source>
        <translation>&amp;Tables on the local network:</translation>
    </message>
    <message>
        <source>Stůl: %1, %2 ze %3 míst</source>
        <translation>Table: %1, %2 of %3 seats free</translation>
    </message>
</context>
<context>
    <name>TStatistiky</name>
    <message>
        <source>Statistiky</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Rekordy hráčů</source>
        <translation>Records of the players</translation>
    </message>
    <message>
        <source>Rekordy hracích ploch</source>
        <translation>Records of the boards</translation>
    </message>
    <message>
        <source>Odehrané hry</source>
        <translation>Games played</translation>
    </message>
    <message>
        <source>Výhry hráčů na všech plochách</source>
        <translation>Wins of the players on all boards</translation>
    </message>
    <message>
        <source>Časy her po měsících, hráč:</source>
        <translation>Times month by month, player:</translation>
    </message>
    <message>
        <source>&amp;Hráči</source>
        <translation>&amp;Players</translation>
    </message>
    <message>
        <source>&amp;Plochy</source>
        <translation>&amp;Boards</translation>
    </message>
    <message>
        <source>&amp;Grafy</source>
        <translation>&amp;Charts</translation>
    </message>
    <message>
        <source>&amp;Odehrané hry</source>
        <translation>&amp;Games</translation>
    </message>
    <message>
        <source>&amp;Vymazat rekordy</source>
        <translation>Clear &amp;Records</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Hráč</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Plocha</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Her</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Výher</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Výher sám</source>
        <translation>Sole wins</translation>
    </message>
    <message>
        <source>Párů</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>Nejlepší čas výhry</source>
        <translation>Best winning time</translation>
    </message>
    <message>
        <source>Medián výher</source>
        <translation>Median win</translation>
    </message>
    <message>
        <source>Nejlepší čas</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Medián</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Naposledy</source>
        <translation>Last played</translation>
    </message>
    <message>
        <source>Počítač, úroveň %1</source>
        <translation>Computer, level %1</translation>
    </message>
    <message>
        <source>%1 (nový rekord)</source>
        <translation>%1 (new record)</translation>
    </message>
    <message>
        <source>Začátek</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Sada obrázků</source>
        <translation>Picture set</translation>
    </message>
    <message>
        <source>Doba trvání</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Hráči</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>neznámá</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Opravdu vymazat rekordy všech odehraných her?</source>
        <translation>Do you really want to clear the records of all games played?</translation>
    </message>
</context>
<context>
    <name>TVysledky</name>
    <message>
        <source>Dvojice karet: dva různé obrázky ze sady</source>
        <translation>Pairs of cards: two different pictures of the set</translation>
    </message>
    <message>
        <source>Dvojice karet: obrázek a slovo</source>
        <translation>Pairs of cards: a picture and its word</translation>
    </message>
    <message>
        <source>Výsledky her</source>
        <translation>Game History</translation>
    </message>
    <message>
        <source>Odehrané hry</source>
        <translation>Games played</translation>
    </message>
    <message>
        <source>Vymazat historii</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hra ze dne %1</source>
        <translation>Game played on %1</translation>
    </message>
    <message>
        <source>Doba trvání hry: %1</source>
        <translation>Time played: %1</translation>
    </message>
    <message>
        <source>neznámá</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Velikost hrací plochy: %1</source>
        <translation>Board size: %1</translation>
    </message>
    <message>
        <source>Opravdu vymazat historii odehraných her?</source>
        <translation>Do you really want to clear the game history?</translation>
    </message>
    <message>
        <source>Obrázky ze všech obrázků sady</source>
        <translation>Pictures from the whole set</translation>
    </message>
    <message>
        <source>Doba ukázání neshody: 4 sekundy</source>
        <translation>Time a miss stays shown: 4 seconds</translation>
    </message>
    <message>
        <source>Doba ukázání neshody: do dalšího kliknutí nebo klávesy</source>
        <translation>Time a miss stays shown: until the next click or key</translation>
    </message>
</context>
<context>
    <name>TVysledkyHry</name>
    <message>
        <source>Soubor „%1“ nelze přejmenovat: %2</source>
        <translation>The file “%1” could not be renamed: %2</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze uložit: %2</source>
        <translation>The file “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>zamkla ho jiná spuštěná hra</source>
        <translation>another running game has locked it</translation>
    </message>
    <message>
        <source>nelze vytvořit zámek</source>
        <translation>the lock cannot be created</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze smazat: %2</source>
        <translation>The file “%1” could not be deleted: %2</translation>
    </message>
</context>
<context>
    <name>TableGuest</name>
    <message>
        <source>Spojení se stolem skončilo. Rozehraná hra se nezapíše.</source>
        <translation>The link to the table has ended. The unfinished game will not be recorded.</translation>
    </message>
    <message>
        <source>Stůl poslal zprávu, které tento počítač nerozumí. Hra skončila a nezapíše se.</source>
        <translation>The table sent a message this computer does not understand. The game has ended and will not be recorded.</translation>
    </message>
    <message>
        <source>Hostitel odešel od stolu. Rozehraná hra se nezapíše.</source>
        <translation>The host has left the table. The unfinished game will not be recorded.</translation>
    </message>
    <message>
        <source>Stůl hraje s novější verzí Kartixu (protokol %1, zde %2). Aktualizujte Kartix a připojte se znovu.</source>
        <translation>The table plays a newer version of Kartix (protocol %1, here %2). Update Kartix and join again.</translation>
    </message>
    <message>
        <source>Stůl hraje se starší verzí Kartixu (protokol %1, zde %2). Připojit se lze jen ke stolu se stejnou verzí.</source>
        <translation>The table plays an older version of Kartix (protocol %1, here %2). You can only join a table of the same version.</translation>
    </message>
    <message>
        <source>U stolu už není volné místo.</source>
        <translation>There is no free seat at the table.</translation>
    </message>
    <message>
        <source>Stůl vaše místo nezná. Připojte se znovu jako nový hráč.</source>
        <translation>The table does not know your seat. Join again as a new player.</translation>
    </message>
    <message>
        <source>Stůl odmítl toto připojení.</source>
        <translation>The table refused this connection.</translation>
    </message>
</context>
<context>
    <name>TableSeats</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1, odezva %2</source>
        <translation>%1, latency %2</translation>
    </message>
    <message>
        <source>Stůl pro hru po síti</source>
        <translation>Table for network play</translation>
    </message>
    <message>
        <source>Místa u stolu</source>
        <translation>Seats at the table</translation>
    </message>
    <message>
        <source>Místo</source>
        <translation>Seat</translation>
    </message>
    <message>
        <source>Hráč</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Kdo hraje</source>
        <translation>Played by</translation>
    </message>
    <message>
        <source>Odezva</source>
        <translation>Latency</translation>
    </message>
    <message>
        <source>Za hosta, který je pryč déle než 30 s, hraje počítač:</source>
        <translation>The computer plays for a guest away longer than 30 s:</translation>
    </message>
    <message>
        <source>Úroveň počítače, který hraje za hosta</source>
        <translation>Level of the computer that plays for a guest</translation>
    </message>
    <message>
        <source>Začít hru</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>Ukončit stůl</source>
        <translation>End Table</translation>
    </message>
    <message>
        <source>Hosté dostanou zprávu, že stůl skončil, a hra se dál hraje jen na tomto počítači.</source>
        <translation>The guests are told that the table has ended, and the game goes on on this computer alone.</translation>
    </message>
    <message>
        <source>Kód pro hosty: %1, port %2</source>
        <translation>Code for the guests: %1, port %2</translation>
    </message>
    <message>
        <source>Stůl čeká na hosty. %1. %2</source>
        <translation>The table waits for its guests. %1. %2</translation>
    </message>
    <message>
        <source>Na místo %1 přisedá %2.</source>
        <translation>%2 takes seat %1.</translation>
    </message>
    <message>
        <source>%1 odchází od stolu, místo %2 je volné.</source>
        <translation>%1 leaves the table, seat %2 is free.</translation>
    </message>
    <message>
        <source>Za hráče na místě %1, %2, hraje počítač.</source>
        <translation>The computer plays for the player at seat %1, %2.</translation>
    </message>
    <message>
        <source>%1 na místě %2 je pryč.</source>
        <translation>%1 at seat %2 is away.</translation>
    </message>
    <message>
        <source>%1 je zpět na místě %2.</source>
        <translation>%1 is back at seat %2.</translation>
    </message>
    <message>
        <source>volné</source>
        <translation>free</translation>
    </message>
    <message>
        <source>počítač za hosta, %1</source>
        <translation>computer for the guest, %1</translation>
    </message>
    <message>
        <source>host, je pryč</source>
        <translation>guest, away</translation>
    </message>
    <message>
        <source>host</source>
        <translation>guest</translation>
    </message>
    <message>
        <source>počítač, %1</source>
        <translation>computer, %1</translation>
    </message>
    <message>
        <source>člověk u tohoto počítače</source>
        <translation>person at this computer</translation>
    </message>
    <message>
        <source>Místo %1: %2, %3</source>
        <translation>Seat %1: %2, %3</translation>
    </message>
    <message>
        <source>U stolu není žádné místo pro hosta.</source>
        <translation>The table has no seat for a guest.</translation>
    </message>
    <message>
        <source>Volná místa pro hosty: %1. Hra začne, až budou všechna obsazena.</source>
        <translation>Free seats for guests: %1. The game starts once all are taken.</translation>
    </message>
    <message>
        <source>Všichni hosté sedí u stolu.</source>
        <translation>All guests are seated.</translation>
    </message>
</context>
<context>
    <name>TimesChart</name>
    <message>
        <source>Časy her po měsících</source>
        <translation>Times of the games month by month</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Zatím žádné hry se známým časem.</source>
        <translation>No games with a known time yet.</translation>
    </message>
</context>
<context>
    <name>TlsConnection</name>
    <message>
        <source>Stůl kód nepřijal, nebo po špatných pokusech chvíli nepřijímá nikoho. Zkontrolujte kód a zkuste to znovu.</source>
        <translation>The table did not accept the code, or after wrong tries it lets nobody in for a while. Check the code and try again.</translation>
    </message>
    <message>
        <source>Ke stolu se nelze připojit: %1</source>
        <translation>Cannot connect to the table: %1</translation>
    </message>
</context>
<context>
    <name>UnreadableFiles</name>
    <message>
        <source>&amp;Podrobnosti…</source>
        <translation>&amp;Details…</translation>
    </message>
    <message>
        <source>Soubory, které nelze načíst</source>
        <translation>Files That Cannot Be Read</translation>
    </message>
    <message>
        <source>Tyto soubory nelze načíst jako obrázky (%1):</source>
        <translation>These files cannot be read as pictures (%1):</translation>
    </message>
    <message>
        <source>Tyto soubory nelze načíst jako obrázky: %1 … a dalších %2.</source>
        <translation>These files cannot be read as pictures: %1 … and %2 more.</translation>
    </message>
    <message>
        <source>Tyto soubory nelze načíst jako obrázky: %1.</source>
        <translation>These files cannot be read as pictures: %1.</translation>
    </message>
    <message>
        <source>Vypíše všechny soubory, které nelze načíst.</source>
        <translation>Lists every file that cannot be read.</translation>
    </message>
</context>
<context>
    <name>WinsChart</name>
    <message>
        <source>Výhry hráčů</source>
        <translation>Wins of the players</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Zatím žádné hry.</source>
        <translation>No games yet.</translation>
    </message>
</context>
<context>
    <name>WorkFolder</name>
    <message>
        <source>Do složky „%1“ nelze zapisovat: %2.</source>
        <translation>The folder “%1” cannot be written to: %2.</translation>
    </message>
    <message>
        <source>nelze v ní vytvořit pracovní složku</source>
        <translation>a working folder cannot be created in it</translation>
    </message>
    <message>
        <source>nelze v ní vytvořit zámek</source>
        <translation>a lock cannot be created in it</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Pexeso: hledání dvojic stejných obrázků pro jednoho až čtyři hráče.</source>
        <translation>Pairs: a memory game of matching pictures for one to four players.</translation>
    </message>
    <message>
        <source>Kartix se nemůže spustit: chybí grafické prostředí (není nastaveno DISPLAY ani WAYLAND_DISPLAY).</source>
        <translation>Kartix cannot start: there is no graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</translation>
    </message>
    <message>
        <source>Kartix: volba %1 platí jen s --host.</source>
        <translation>Kartix: the option %1 works only with --host.</translation>
    </message>
</context>
</TS>
