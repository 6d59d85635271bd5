<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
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
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Soubor „%1“ nelze uložit: %2</source>
        <translation>The file “%1” could not be saved: %2</translation>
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
    <name>PictureNames</name>
    <message>
        <source>obrázek %1</source>
        <translation>picture %1</translation>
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
    <message>
        <source>Čas trvání hry</source>
        <translation>Time played</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Hra</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Nová hra...</source>
        <translation>New Game...</translation>
    </message>
    <message>
        <source>Přerušit aktuální hru</source>
        <translation>Abandon Game</translation>
    </message>
    <message>
        <source>Možnosti hry...</source>
        <translation>Game Options...</translation>
    </message>
    <message>
        <source>Náhodná nápověda</source>
        <translation>Random Hint</translation>
    </message>
    <message>
        <source>Přehled odehraných her...</source>
        <translation>Game History...</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Co je nového?</source>
        <translation>What&apos;s New?</translation>
    </message>
    <message>
        <source>O aplikaci...</source>
        <translation>About Kartix...</translation>
    </message>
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
        <source>Opravdu přerušit aktuální hru?</source>
        <translation>Do you really want to abandon the current game?</translation>
    </message>
</context>
<context>
    <name>TNastaveni</name>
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
</context>
<context>
    <name>TVysledky</name>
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
</context>
<context>
    <name>main</name>
    <message>
        <source>Pexeso: hledání dvojic stejných obrázků pro jednoho až čtyři hráče.</source>
        <translation>Pairs: a memory game of matching pictures for one to four players.</translation>
    </message>
</context>
</TS>
