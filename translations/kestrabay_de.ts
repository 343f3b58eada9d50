<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>Boxes</name>
        <message>
            <source>Rules, Regulations, and what have you...</source>
            <translation>Regeln, Vorschriften und was nicht alles...</translation>
        </message>
        <message>
            <source>What an amazing human being!</source>
            <translation>Was für ein prächtiger Mensch!</translation>
        </message>
        <message>
            <source>Monetary support!</source>
            <translation>Ein paar Dublonen für die gute Sache!</translation>
        </message>
        <message>
            <source>Leaving so soon?</source>
            <translation>Schon die Segel setzen?</translation>
        </message>
        <message>
            <source>You need to establish a network connection before you can play Kestrabay.  The person who will be hosting the game needs to click the Listen button.  Once they are in listening mode an opponent may click the Connect button to establish a network connection.  The game will automatically start when a connection is made.  You can find your own IP address by going to the Start menu in Windows and choose the run option.  When the Run window appears type 'command' without the ' marks then push enter.  When the DOS window appears type 'ipconfig', once again without the ' marks, and push enter to see your IP address information.  Alternatively you can go to a webpage such as whatismyipaddress.com or www.whatismyip.com to see your internet IP address.  Please note that if you are playing on a LAN those webpage will not work.  You will then need to give that IP address information to your friend either through e-mail, internet relay chat, or through a program such as AIM, ICQ, or MSN Messenger.</source>
            <translation>Bevor ihr Kestrabay spielen könnt, braucht ihr eine Netzwerkverbindung.  Wer das Spiel ausrichtet, klickt auf den Knopf Eröffnen.  Sobald das Spiel eröffnet ist, kann sein Gegner auf Verbinden klicken, um die Verbindung herzustellen.  Das Spiel beginnt von selbst, sobald die Verbindung steht.  Deine eigene IP-Adresse findest du unter Windows über das Startmenü und den Eintrag Ausführen.  Wenn das Fenster Ausführen erscheint, tippe 'command' ohne die ' Zeichen und drücke die Eingabetaste.  Wenn das DOS-Fenster erscheint, tippe 'ipconfig', wieder ohne die ' Zeichen, und drücke die Eingabetaste, um deine IP-Adresse zu sehen.  Oder du besuchst eine Webseite wie whatismyipaddress.com oder www.whatismyip.com, um deine Internet-IP-Adresse zu sehen.  Bedenke: Spielt ihr in einem LAN, helfen dir diese Webseiten nicht.  Dann musst du deinem Freund die IP-Adresse mitteilen, per E-Mail, im Internet Relay Chat oder mit einem Programm wie AIM, ICQ oder MSN Messenger.</translation>
        </message>
        <message>
            <source>Click the dice in the top right corner when its your turn.  Move anywhere from 0 spaces up to the amount you rolled.  If you roll the skull you can move the pirate up to 3 spaces to either steal your opponents coins, block your opponent from going to an island, or block your opponent from leaving an island.  Your goal is to make your way to each island and pick up the coins then return them to your hideaway on Saseno.  You can return to Saseno as often as you would like to store any coins that are currently in your possession.  If the pirate moves to your space and you have coins in your possession, then the pirate takes your coins and they are returned to the island(s) where you got them.  If the pirate blocks the path into an island nobody can move to or from that island until the pirate moves first!</source>
            <translation>Klicke auf den Würfel oben rechts, wenn du an der Reihe bist.  Segle 0 Felder weit oder so viele, wie du gewürfelt hast.  Würfelst du den Totenkopf, darfst du den Piraten bis zu 3 Felder weit bewegen, um deinem Gegner die Münzen zu stehlen, ihm den Weg zu einer Insel zu versperren oder ihn auf einer Insel festzusetzen.  Dein Ziel: Segle zu jeder Insel, hol dir die Münzen und bring sie in dein Versteck auf Saseno.  Du kannst so oft nach Saseno zurückkehren, wie du willst, um die Münzen in deinem Besitz dort zu verstauen.  Landet der Pirat auf deinem Feld, während du Münzen bei dir hast, nimmt er dir die Münzen ab, und sie wandern zurück auf die Insel(n), von der du sie hast.  Versperrt der Pirat den Weg zu einer Insel, kommt niemand auf diese Insel oder von ihr herunter, bis der Pirat weiterzieht!</translation>
        </message>
        <message>
            <source>Written by Thistlewick.

If you find bugs please e-mail a description of what went wrong to bugs@kestrabay.example.org</source>
            <translation>Geschrieben von Thistlewick.

Wenn du Fehler findest, schick bitte eine Beschreibung dessen, was schiefging, per E-Mail an bugs@kestrabay.example.org</translation>
        </message>
        <message>
            <source>Kestrabay is free and will stay free.  If you enjoy it, please think about giving a little money to medical research.  Scientists are working on better treatments and cures for cancer, heart disease, Alzheimer's, diabetes and many rare illnesses, and much of that work is paid for by donations.  To find a place to give, go to www.charitynavigator.org and search for "medical research": you will get a list of rated charities to choose from.  Even a small gift makes a difference.  Thank you very much for your support!</source>
            <translation>Kestrabay ist kostenlos und bleibt es auch.  Wenn es dir Spaß macht, denk doch darüber nach, der medizinischen Forschung ein wenig Geld zu spenden.  Forscher arbeiten an besseren Behandlungen und Heilmitteln gegen Krebs, Herzkrankheiten, Alzheimer, Diabetes und viele seltene Krankheiten, und vieles davon wird aus Spenden bezahlt.  Um eine Stelle für deine Spende zu finden, geh auf www.charitynavigator.org und suche nach "medical research": Du bekommst eine Liste bewerteter Hilfsorganisationen zur Auswahl.  Auch eine kleine Gabe bewirkt etwas.  Vielen Dank für deine Unterstützung!</translation>
        </message>
        <message>
            <source>Thanks for playing Kestrabay!  Are you sure you want to quit?</source>
            <translation>Danke, dass du Kestrabay gespielt hast!  Willst du wirklich von Bord gehen?</translation>
        </message>
        <message>
            <source>Finding each other: %1 in the first window lists this computer's addresses to give a friend, with a link to copy, and the games waiting on your network: double-click one to join it.  While you host, Kestrabay asks the router to forward the port and says in one line how that went.</source>
            <translation>Einander finden: „%1“ im ersten Fenster zeigt die Adressen dieses Computers, die du einem Freund gibst, mit einem Link zum Kopieren, und die Spiele, die in deinem Netzwerk warten: Doppelklicke eines, um mitzuspielen.  Während du ein Spiel ausrichtest, bittet Kestrabay den Router, den Port weiterzuleiten, und sagt in einer Zeile, wie das ausging.</translation>
        </message>
        <message>
            <source>No friend at hand: %1 in the first window starts a match against the computer, as fierce a captain as you choose.  No network is needed.</source>
            <translation>Kein Freund zur Hand: „%1“ im ersten Fenster startet eine Partie gegen den Computer, einen so wilden Kapitän, wie du ihn dir aussuchst.  Dafür brauchst du kein Netzwerk.</translation>
        </message>
        <message>
            <source>The keyboard: Ctrl+R rolls the die when it is yours.  After a roll by key, Tab and the arrow keys go from one space you may move to to the next, and Space or Enter moves there.  In the first window, Enter in the address or the port box connects.</source>
            <translation>Die Tastatur: Strg+R würfelt, wenn du an der Reihe bist.  Nach einem Wurf per Taste springen Tab und die Pfeiltasten von einem Feld, auf das du ziehen darfst, zum nächsten, und Leertaste oder Eingabetaste zieht dorthin.  Im ersten Fenster verbindet die Eingabetaste im Adress- oder Portfeld.</translation>
        </message>
        <message>
            <source>Invitations: a link kestrabay://ADDRESS:PORT, clicked or given on the command line, joins that game at once.  kestrabay --help lists the other options.</source>
            <translation>Einladungen: Ein Link kestrabay://ADRESSE:PORT, angeklickt oder auf der Kommandozeile angegeben, tritt dem Spiel sofort bei.  kestrabay --help zeigt die übrigen Optionen.</translation>
        </message>
        <message>
            <source>Kestrabay remembers the last address and port, and offers the addresses you joined as you type.  %1 in this menu turns the sounds off and on.</source>
            <translation>Kestrabay merkt sich die letzte Adresse und den Port und schlägt dir beim Tippen die Adressen vor, mit denen du dich verbunden hast.  „%1“ in diesem Menü schaltet die Klänge aus und wieder ein.</translation>
        </message>
        <message>
            <source>A short guide</source>
            <translation>Eine kurze Anleitung</translation>
        </message>
        <message>
            <source>Invitation link</source>
            <translation>Einladungslink</translation>
        </message>
        <message>
            <source>This invitation link cannot be followed:</source>
            <translation>Diesem Einladungslink kann Kestrabay nicht folgen:</translation>
        </message>
        <message>
            <source>An invitation link reads kestrabay://ADDRESS:PORT, for example kestrabay://192.168.0.100:1981.</source>
            <translation>Ein Einladungslink lautet kestrabay://ADRESSE:PORT, zum Beispiel kestrabay://192.168.0.100:1981.</translation>
        </message>
    </context>
    <context>
        <name>MatchTexts</name>
        <message>
            <source>Lookout!</source>
            <translation>Obacht!</translation>
        </message>
        <message>
            <source>You cannot visit Malvinas because the Pirate is blocking the entrance!</source>
            <translation>Du kannst Malvinas nicht ansteuern, weil der Pirat die Einfahrt versperrt!</translation>
        </message>
        <message>
            <source>Crikey!</source>
            <translation>Donnerwetter!</translation>
        </message>
        <message>
            <source>You cannot visit Orcades because the Pirate is blocking the entrance!</source>
            <translation>Du kannst Orcades nicht ansteuern, weil der Pirat die Einfahrt versperrt!</translation>
        </message>
        <message>
            <source>Yikes!</source>
            <translation>Heiliger Strohsack!</translation>
        </message>
        <message>
            <source>You cannot visit Pamodus because the Pirate is blocking the entrance!</source>
            <translation>Du kannst Pamodus nicht ansteuern, weil der Pirat die Einfahrt versperrt!</translation>
        </message>
        <message>
            <source>Scalliwag!</source>
            <translation>Halunke!</translation>
        </message>
        <message>
            <source>You cannot return to Saseno because the Pirate is blocking the entrance!</source>
            <translation>Du kannst nicht nach Saseno heimkehren, weil der Pirat die Einfahrt versperrt!</translation>
        </message>
        <message>
            <source>Argggg!</source>
            <translation>Arrrgh!</translation>
        </message>
        <message>
            <source>You cannot visit Botella because the Pirate is blocking the entrance!</source>
            <translation>Du kannst Botella nicht ansteuern, weil der Pirat die Einfahrt versperrt!</translation>
        </message>
        <message>
            <source>Blimey!</source>
            <translation>Potztausend!</translation>
        </message>
        <message>
            <source>You cannot visit Lisianski because the Pirate is blocking the entrance!</source>
            <translation>Du kannst Lisianski nicht ansteuern, weil der Pirat die Einfahrt versperrt!</translation>
        </message>
        <message>
            <source>You're psychotic for sure!</source>
            <translation>Du hast wohl einen Sonnenstich!</translation>
        </message>
        <message>
            <source>It is NOT a good idea to attack the pirate!  Infact I refuse to let you commit such a masocistic act!</source>
            <translation>Den Piraten anzugreifen ist KEINE gute Idee!  Ich lasse dich so eine selbstquälerische Dummheit gar nicht erst begehen!</translation>
        </message>
        <message>
            <source>Are you completely looney?  </source>
            <translation>Bist du völlig übergeschnappt?  </translation>
        </message>
        <message>
            <source>Please wait while the game initializes</source>
            <translation>Bitte warten, das Spiel macht die Leinen los</translation>
        </message>
        <message>
            <source>It's player %1's turn.  Please roll the dice.</source>
            <translation>Spieler %1 ist an der Reihe.  Bitte würfeln.</translation>
        </message>
        <message>
            <source>It's player %1's turn.  Roll the dice.</source>
            <translation>Spieler %1 ist an der Reihe.  Würfeln!</translation>
        </message>
        <message>
            <source>Player %1 rolled the skull.  Move the pirate up to 3 spaces!</source>
            <translation>Spieler %1 hat den Totenkopf gewürfelt.  Bewege den Piraten bis zu 3 Felder weit!</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2</source>
            <translation>Spieler %1 hat eine %2 gewürfelt</translation>
        </message>
        <message>
            <source>You are blocked in by the pirate.  You are stuck until the pirate moves!</source>
            <translation>Der Pirat hat dich eingeschlossen.  Du sitzt fest, bis der Pirat weiterzieht!</translation>
        </message>
        <message>
            <source>Player %1 is blocked in by the pirate.  Roll the dice.</source>
            <translation>Der Pirat hat Spieler %1 eingeschlossen.  Würfeln!</translation>
        </message>
        <message>
            <source>Opponent rolled the skull.  They can move the pirate up to 3 spaces!</source>
            <translation>Der Gegner hat den Totenkopf gewürfelt.  Er darf den Piraten bis zu 3 Felder weit bewegen!</translation>
        </message>
        <message>
            <source>Opponent rolled a %1</source>
            <translation>Der Gegner hat eine %1 gewürfelt</translation>
        </message>
    </context>
    <context>
        <name>PeerCallouts</name>
        <message>
            <source>open water %1</source>
            <translation>Wasserfeld %1</translation>
        </message>
        <message>
            <source>the skull</source>
            <translation>dem Totenkopf</translation>
        </message>
        <message>
            <source>a %1</source>
            <translation>einer %1</translation>
        </message>
        <message>
            <source>Foul play! Player %1 rolled the die out of turn.</source>
            <translation>Falsches Spiel! Spieler %1 hat außer der Reihe gewürfelt.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 rolled a face no die has.</source>
            <translation>Falsches Spiel! Spieler %1 hat eine Zahl gewürfelt, die kein Würfel hat.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 made a move without rolling the die.</source>
            <translation>Falsches Spiel! Spieler %1 hat gezogen, ohne zu würfeln.</translation>
        </message>
        <message>
            <source>Foul play! Player %1's ship sailed from %2 to %3 on %4.</source>
            <translation>Falsches Spiel! Das Schiff von Spieler %1 segelte mit %4 von %2 nach %3.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 sailed the pirate from %2 to %3 on %4.</source>
            <translation>Falsches Spiel! Spieler %1 segelte den Piraten mit %4 von %2 nach %3.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 moved your ship from %2 to %3.</source>
            <translation>Falsches Spiel! Spieler %1 hat dein Schiff von %2 nach %3 versetzt.</translation>
        </message>
        <message>
            <source>Foul play! Player %1's coins do not add up after that move.</source>
            <translation>Falsches Spiel! Die Münzen von Spieler %1 stimmen nach diesem Zug nicht.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 kept the turn after moving.</source>
            <translation>Falsches Spiel! Spieler %1 hat nach seinem Zug den Würfel nicht abgegeben.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 claims the pirate shut them in, but the way is clear.</source>
            <translation>Falsches Spiel! Spieler %1 behauptet, der Pirat habe ihn eingesperrt, doch der Weg ist frei.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 claims victory without a fifth coin to store: the match sails on.</source>
            <translation>Falsches Spiel! Spieler %1 ruft den Sieg aus, ohne eine fünfte Münze heimzubringen: die Partie segelt weiter.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 left a ship on the pirate&apos;s space with its coins: the raid is made here.</source>
            <translation>Falsches Spiel! Spieler %1 hat ein Schiff mit seinen Münzen auf dem Feld des Piraten gelassen: der Überfall wird hier ausgeführt.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 asked for a rematch in the middle of the match.</source>
            <translation>Falsches Spiel! Spieler %1 hat mitten in der Partie eine Revanche verlangt.</translation>
        </message>
        <message>
            <source>Player %1 rolled again: the first roll was most likely words in a chat line.</source>
            <translation>Spieler %1 hat noch einmal gewürfelt: der erste Wurf waren wohl Worte in einer Chatzeile.</translation>
        </message>
        <message>
            <source>Player %1 played on before both rematch requests crossed: that does not count.</source>
            <translation>Spieler %1 hat weitergespielt, bevor sich beide Revanche-Wünsche gekreuzt haben: das zählt nicht.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::link::PeerLink</name>
        <message>
            <source>Nobody answered within %1 seconds.</source>
            <translation>Binnen %1 Sekunden hat niemand geantwortet.</translation>
        </message>
        <message>
            <source>Port %1 is already in use by another program.</source>
            <translation>Port %1 wird schon von einem anderen Programm benutzt.</translation>
        </message>
        <message>
            <source>That address could not be found.</source>
            <translation>Diese Adresse wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>The other computer refused the connection: is it listening on that port?</source>
            <translation>Der andere Computer hat die Verbindung abgewiesen: Hat er auf diesem Port ein Spiel eröffnet?</translation>
        </message>
        <message>
            <source>The network cannot reach that address.</source>
            <translation>Das Netzwerk erreicht diese Adresse nicht.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::net</name>
        <message>
            <source>No LAN game list: the Avahi service is not running.</source>
            <translation>Keine Liste der Spiele im LAN: Der Avahi-Dienst läuft nicht.</translation>
        </message>
        <message>
            <source>No LAN game list: %1.</source>
            <translation>Keine Liste der Spiele im LAN: %1.</translation>
        </message>
        <message>
            <source>Join my Kestrabay game: %1 (address %2, port %3)</source>
            <translation>Komm in mein Kestrabay-Spiel: %1 (Adresse %2, Port %3)</translation>
        </message>
        <message>
            <source>Port %1 forwarded by the router (%2): friends on the internet join at %3.</source>
            <translation>Port %1 vom Router weitergeleitet (%2): Freunde im Internet kommen über %3 herein.</translation>
        </message>
        <message>
            <source>Port %1 not forwarded: no router answered.</source>
            <translation>Port %1 nicht weitergeleitet: Kein Router hat geantwortet.</translation>
        </message>
        <message>
            <source>Port %1 not forwarded: the router refused (%2: %3).</source>
            <translation>Port %1 nicht weitergeleitet: Der Router hat abgelehnt (%2: %3).</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::seat::ComputerPlayer</name>
        <message>
            <source>Ahoy, matey!  Hoist yer sails, the booty won't wait.</source>
            <translation>Ahoi, Landratte!  Setz die Segel, der Schatz wartet nicht.</translation>
        </message>
        <message>
            <source>Har har!  Yer coins be back on their island, landlubber!</source>
            <translation>Har har!  Deine Münzen sind zurück auf ihrer Insel, du Süßwassermatrose!</translation>
        </message>
        <message>
            <source>Blast ye, ye barnacle!  Me coins!</source>
            <translation>Verflucht sollst du sein, du Seepocke!  Meine Münzen!</translation>
        </message>
        <message>
            <source>Heave ho, the last coin comes home!  The booty be mine!</source>
            <translation>Hau ruck, die letzte Münze kommt heim!  Die Beute ist mein!</translation>
        </message>
        <message>
            <source>Less jawin', more sailin'!</source>
            <translation>Weniger Gequatsche, mehr Segeln!</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::Attention</name>
        <message>
            <source>&amp;Sound</source>
            <translation>&amp;Ton</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::BoardWindow</name>
        <message>
            <source>written by Thistlewick</source>
            <translation>geschrieben von Thistlewick</translation>
        </message>
        <message>
            <source>Enemy's booty</source>
            <translation>Feindesbeute</translation>
        </message>
        <message>
            <source>Coins stored on Saseno</source>
            <translation>Münzen auf Saseno</translation>
        </message>
        <message>
            <source>Coins in your possession</source>
            <translation>Münzen an Bord</translation>
        </message>
        <message>
            <source>Player 1</source>
            <translation>Spieler 1</translation>
        </message>
        <message>
            <source>Player 2</source>
            <translation>Spieler 2</translation>
        </message>
        <message>
            <source>Pirate</source>
            <translation>Pirat</translation>
        </message>
        <message>
            <source>This is you</source>
            <translation>Das bist du</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Spieler</translation>
        </message>
        <message>
            <source>Please wait while the game initializes</source>
            <translation>Bitte warten, das Spiel macht die Leinen los</translation>
        </message>
        <message>
            <source>Click to roll dice</source>
            <translation>Klicken zum Würfeln</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>&amp;Über</translation>
        </message>
        <message>
            <source>How To Play</source>
            <translation>Spielregeln</translation>
        </message>
        <message>
            <source>&amp;Donate!!!</source>
            <translation>&amp;Spenden!!!</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>&amp;Guide...</source>
            <translation>&amp;Anleitung...</translation>
        </message>
        <message>
            <source>your ship</source>
            <translation>dein Schiff</translation>
        </message>
        <message>
            <source>Die</source>
            <translation>Würfel</translation>
        </message>
        <message>
            <source>Chat message</source>
            <translation>Nachricht</translation>
        </message>
        <message>
            <source>Type a line for your opponent and press Enter to send it.</source>
            <translation>Schreib deinem Gegner eine Zeile und drück die Eingabetaste, dann fliegt sie rüber.</translation>
        </message>
        <message>
            <source>Chat transcript</source>
            <translation>Bordbuch der Nachrichten</translation>
        </message>
        <message>
            <source>Every line you and your opponent wrote in this match.</source>
            <translation>Jede Zeile, die du und dein Gegner in dieser Partie geschrieben habt.</translation>
        </message>
        <message>
            <source>%1, island, space %2</source>
            <translation>%1, Insel, Feld %2</translation>
        </message>
        <message>
            <source>Sea, space %1</source>
            <translation>Offene See, Feld %1</translation>
        </message>
        <message>
            <source>Your turn: press Space, Enter or Ctrl+R to roll.</source>
            <translation>Du bist dran: Leertaste, Eingabetaste oder Strg+R, und die Würfel rollen.</translation>
        </message>
        <message>
            <source>Not your turn: the die cannot be rolled now.</source>
            <translation>Nicht dein Zug: Finger weg von den Würfeln.</translation>
        </message>
        <message>
            <source>Player 1's ship is here.</source>
            <translation>Hier liegt das Schiff von Spieler 1.</translation>
        </message>
        <message>
            <source>Player 2's ship is here.</source>
            <translation>Hier liegt das Schiff von Spieler 2.</translation>
        </message>
        <message>
            <source>The pirate is here.</source>
            <translation>Hier lauert der Pirat.</translation>
        </message>
        <message>
            <source>Offered: press Space or Enter to move here.</source>
            <translation>Erreichbar: Leertaste oder Eingabetaste, und du segelst hierher.</translation>
        </message>
        <message>
            <source>Not offered now.</source>
            <translation>Jetzt außer Reichweite.</translation>
        </message>
            <message>
            <source>Your turn</source>
            <translation>Du bist am Zug</translation>
        </message>
        <message>
            <source>The computer&apos;s turn</source>
            <translation>Der Computer ist am Zug</translation>
        </message>
        <message>
            <source>Player %1&apos;s turn</source>
            <translation>Spieler %1 ist am Zug</translation>
        </message>
        <message>
            <source>Your ship is shut in by the pirate: your turn passed.</source>
            <translation>Dein Schiff ist vom Piraten eingeschlossen: dein Zug ist verfallen.</translation>
        </message>
        <message>
            <source>The computer&apos;s ship is shut in by the pirate: its turn passed.</source>
            <translation>Das Schiff des Computers ist vom Piraten eingeschlossen: sein Zug ist verfallen.</translation>
        </message>
        <message>
            <source>Player %1&apos;s ship is shut in by the pirate: the turn passed.</source>
            <translation>Das Schiff von Spieler %1 ist vom Piraten eingeschlossen: der Zug ist verfallen.</translation>
        </message>
        <message>
            <source>The computer&apos;s ship stayed where it was.</source>
            <translation>Das Schiff des Computers ist geblieben, wo es war.</translation>
        </message>
        <message>
            <source>Player %1&apos;s ship stayed where it was.</source>
            <translation>Das Schiff von Spieler %1 ist geblieben, wo es war.</translation>
        </message>
        <message>
            <source>Offered, but the pirate bars the way: a move here is refused.</source>
            <translation>Angeboten, aber der Pirat versperrt den Weg: ein Zug hierher wird abgelehnt.</translation>
        </message>
        <message>
            <source>&amp;Give up</source>
            <translation>&amp;Aufgeben</translation>
        </message>
        <message>
            <source>Stop waiting: the match ends</source>
            <translation>Nicht länger warten: das Spiel endet</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::CoachGauge</name>
        <message>
            <source>Chance to win</source>
            <translation>Siegchance</translation>
        </message>
        <message>
            <source>Player %1: %2 %</source>
            <translation>Spieler %1: %2 %</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::Coaching</name>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Trainer</translation>
        </message>
        <message>
            <source>pirate %1 → %2</source>
            <translation>Pirat %1 → %2</translation>
        </message>
        <message>
            <source>ship %1 → %2</source>
            <translation>Schiff %1 → %2</translation>
        </message>
        <message>
            <source>The coach</source>
            <translation>Der Trainer</translation>
        </message>
        <message>
            <source>No turn cost you as much as 1 % of your chance to win. Well sailed!</source>
            <translation>Kein Zug hat dich auch nur 1 % deiner Siegchance gekostet. Gut gesegelt!</translation>
        </message>
        <message>
            <source>The turns that cost you the most chance to win:</source>
            <translation>Die Züge, die dich am meisten Siegchance gekostet haben:</translation>
        </message>
        <message>
            <source>the skull</source>
            <translation>den Totenkopf</translation>
        </message>
        <message>
            <source>Turn %1, you rolled %2: %3 (%4 % to win); best was %5 (%6 %).</source>
            <translation>Zug %1, du hast %2 gewürfelt: %3 (%4 % Siegchance); am besten war %5 (%6 %).</translation>
        </message>
        <message>
            <source>C&amp;oach...</source>
            <translation>&amp;Trainer...</translation>
        </message>
        <message>
            <source>The turns of this match that cost you the most chance to win.</source>
            <translation>Die Züge dieser Partie, die dich am meisten Siegchance gekostet haben.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::ComputerDialog</name>
        <message>
            <source>Play the computer</source>
            <translation>Gegen den Computer</translation>
        </message>
        <message>
            <source>How fierce a captain?</source>
            <translation>Wie grimmig soll der Kapitän sein?</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>Who rolls first?</source>
            <translation>Wer würfelt zuerst?</translation>
        </message>
        <message>
            <source>&amp;Me</source>
            <translation>&amp;Ich</translation>
        </message>
        <message>
            <source>&amp;The computer</source>
            <translation>&amp;Der Computer</translation>
        </message>
        <message>
            <source>The &amp;die decides</source>
            <translation>Der &amp;Würfel entscheidet</translation>
        </message>
        <message>
            <source>&amp;Set sail!</source>
            <translation>&amp;Leinen los!</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Easy, Normal or Hard: how well the computer plays.</source>
            <translation>Leicht, Mittel oder Schwer: wie gerissen der Computer segelt.</translation>
        </message>
        <message>
            <source>Start the match against the computer.</source>
            <translation>Leinen los für die Partie gegen den Computer.</translation>
        </message>
        <message>
            <source>Close this window without starting a match.</source>
            <translation>Dieses Fenster schließen, ohne in See zu stechen.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::ConnectionWindow</name>
        <message>
            <source>IP of your friend:</source>
            <translation>IP deines Maats:</translation>
        </message>
        <message>
            <source>(ex: 192.168.0.100)</source>
            <translation>(z. B. 192.168.0.100)</translation>
        </message>
        <message>
            <source>Port to use for TCP data:</source>
            <translation>Port für die TCP-Daten:</translation>
        </message>
        <message>
            <source>(default should be fine)</source>
            <translation>(Vorgabe passt meist)</translation>
        </message>
        <message>
            <source>No connection exists</source>
            <translation>Keine Verbindung</translation>
        </message>
        <message>
            <source>Click the Help button if you do not know how to find your IP address.</source>
            <translation>Klicke auf Hilfe, wenn du nicht weißt, wie du deine IP-Adresse findest.</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <translation>&amp;Verbinden</translation>
        </message>
        <message>
            <source>Another computer must be listening before you can connect!</source>
            <translation>Auf dem anderen Computer muss erst ein Spiel eröffnet sein, bevor du dich verbinden kannst!</translation>
        </message>
        <message>
            <source>&amp;Listen...</source>
            <translation>&amp;Eröffnen...</translation>
        </message>
        <message>
            <source>Click here if you want to host a game</source>
            <translation>Klicke hier, wenn du ein Spiel eröffnen willst</translation>
        </message>
        <message>
            <source>&amp;Help!</source>
            <translation>&amp;Hilfe!</translation>
        </message>
        <message>
            <source>Click here for information about how to establish a network connection</source>
            <translation>Klicke hier, um zu erfahren, wie du eine Netzwerkverbindung herstellst</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>Click here to leave Kestrabay</source>
            <translation>Klicke hier, um Kestrabay zu verlassen</translation>
        </message>
        <message>
            <source>How to &amp;play</source>
            <translation>&amp;Spielregeln</translation>
        </message>
        <message>
            <source>Information on the rules of the game.</source>
            <translation>Die Regeln des Spiels.</translation>
        </message>
        <message>
            <source>&amp;Find...</source>
            <translation>&amp;Finden...</translation>
        </message>
        <message>
            <source>Your address to give a friend, and the games waiting on your network</source>
            <translation>Deine Adresse für deinen Maat und die Spiele, die in deinem Netz vor Anker liegen</translation>
        </message>
        <message>
            <source>Connection status</source>
            <translation>Stand der Verbindung</translation>
        </message>
        <message>
            <source>C&amp;omputer...</source>
            <translation>&amp;Computer...</translation>
        </message>
        <message>
            <source>No friend at hand?  Play against the computer.</source>
            <translation>Kein Freund zur Hand?  Spiel gegen den Computer.</translation>
        </message>
            <message>
            <source>&amp;Stop</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Stop waiting and go back to the start (Esc)</source>
            <translation>Nicht länger warten und zurück zum Anfang (Esc)</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::DefeatWindow</name>
        <message>
            <source>You lost?  Hahahahahhahaha!</source>
            <translation>Verloren?  Hahahahahhahaha!</translation>
        </message>
        <message>
            <source>Congratulations!  You are one pathetic loser!</source>
            <translation>Glückwunsch!  Du elende Landratte!</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::FindingPanel</name>
        <message>
            <source>Finding each other</source>
            <translation>Einander finden</translation>
        </message>
        <message>
            <source>Your address, to give a friend:</source>
            <translation>Deine Adresse für deinen Maat:</translation>
        </message>
        <message>
            <source>Copy &amp;invitation</source>
            <translation>&amp;Einladung kopieren</translation>
        </message>
        <message>
            <source>Puts a link to this game and the address and port on the clipboard, ready to paste into a message to your friend.</source>
            <translation>Legt einen Link zu diesem Spiel samt Adresse und Port in die Zwischenablage, bereit für eine Flaschenpost an deinen Maat.</translation>
        </message>
        <message>
            <source>Games waiting on your network:</source>
            <translation>Spiele vor Anker in deinem Netz:</translation>
        </message>
        <message>
            <source>Double-click a game to join it.</source>
            <translation>Doppelklick auf ein Spiel, und du heuerst an.</translation>
        </message>
        <message>
            <source>Asking the router to forward port %1...</source>
            <translation>Frage den Router, ob er Port %1 weiterleitet...</translation>
        </message>
        <message>
            <source>(internet)</source>
            <translation>(Internet)</translation>
        </message>
        <message>
            <source>No network: only a game on this computer can be joined.</source>
            <translation>Kein Netz in Sicht: nur ein Spiel auf diesem Computer ist erreichbar.</translation>
        </message>
        <message>
            <source>The LAN game list is turned off.</source>
            <translation>Die Liste der LAN-Spiele ist abgeschaltet.</translation>
        </message>
        <message>
            <source>Double-click a game, or press Enter on it, to join it.</source>
            <translation>Doppelklick auf ein Spiel oder Eingabetaste, und du heuerst an.</translation>
        </message>
            <message>
            <source>Copied.</source>
            <translation>Kopiert.</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::GameOverWindow</name>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>&amp;Rematch</source>
            <translation>&amp;Revanche</translation>
        </message>
        <message>
            <source>Leave Kestrabay.</source>
            <translation>Kestrabay verlassen.</translation>
        </message>
        <message>
            <source>Play again with the same opponent; whoever asks starts as player 1.</source>
            <translation>Noch eine Runde gegen denselben Gegner; wer fragt, segelt als Spieler 1 los.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::Session</name>
        <message>
            <source>No connection exists</source>
            <translation>Keine Verbindung</translation>
        </message>
        <message>
            <source>Attempting to make a connection</source>
            <translation>Verbindung wird hergestellt</translation>
        </message>
        <message>
            <source>Waiting for a connection</source>
            <translation>Warte auf eine Verbindung</translation>
        </message>
        <message>
            <source>Connected!</source>
            <translation>Verbunden!</translation>
        </message>
        <message>
            <source>Connected.</source>
            <translation>Verbunden.</translation>
        </message>
        <message>
            <source>Shiver me Timbers!</source>
            <translation>Zum Klabautermann!</translation>
        </message>
        <message>
            <source>The port must be a whole number from 1 to 65535.</source>
            <translation>Der Port muss eine ganze Zahl von 1 bis 65535 sein.</translation>
        </message>
        <message>
            <source>Please fill in the IP of your friend and the port you want to connect to.</source>
            <translation>Trag die IP deines Freundes und den Port ein, mit dem du dich verbinden willst.</translation>
        </message>
        <message>
            <source>Good Blimey!</source>
            <translation>Donnerlittchen!</translation>
        </message>
        <message>
            <source>Please fill in the port you will listen on.</source>
            <translation>Trag den Port ein, auf dem du das Spiel eröffnen willst.</translation>
        </message>
        <message>
            <source>Cannot listen for a friend: %1  Try another port.</source>
            <translation>Das Spiel kann nicht eröffnet werden: %1  Versuch einen anderen Port.</translation>
        </message>
        <message>
            <source>No connection could be made.  %1</source>
            <translation>Keine Verbindung möglich.  %1</translation>
        </message>
        <message>
            <source>Abandon ship!</source>
            <translation>Alle Mann von Bord!</translation>
        </message>
        <message>
            <source>Your opponent is gone: the connection was lost.  Set up a new game to play again.</source>
            <translation>Dein Gegner ist über Bord: Die Verbindung ist abgerissen.  Richte ein neues Spiel ein, um wieder zu spielen.</translation>
        </message>
            <message>
            <source>Turned away a connection that was not a game.</source>
            <translation>Eine Verbindung ohne Spiel wurde abgewiesen.</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>leichten</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>normalen</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>schweren</translation>
        </message>
        <message>
            <source>A match under way</source>
            <translation>Eine laufende Partie</translation>
        </message>
        <message>
            <source>Continue your match against the %1 computer, %2 coins to %3?</source>
            <translation>Deine Partie gegen den %1 Computer fortsetzen, %2 Münzen zu %3?</translation>
        </message>
        <message>
            <source>A kept match could not be read and was set aside.</source>
            <translation>Eine gespeicherte Partie war nicht lesbar und wurde beiseitegelegt.</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;Chronik...</translation>
        </message>
        <message>
            <source>Connection lost. Waiting for player %1 to come back: %2:%3</source>
            <translation>Verbindung verloren. Warte auf die Rückkehr von Spieler %1: %2:%3</translation>
        </message>
        <message>
            <source>the player who joined you</source>
            <translation>dem Spieler, der sich zu dir verbunden hat</translation>
        </message>
        <message>
            <source>%1 port %2</source>
            <translation>%1 Port %2</translation>
        </message>
        <message>
            <source>Continue your match with %1, %2 coins to %3?  Both of you must choose to continue.</source>
            <translation>Dein Spiel mit %1 fortsetzen, %2 Münzen zu %3?  Ihr müsst beide fortsetzen wollen.</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::VictoryWindow</name>
        <message>
            <source>You won!</source>
            <translation>Gewonnen!</translation>
        </message>
        <message>
            <source>Congratulations</source>
            <translation>Glückwunsch</translation>
        </message>
        <message>
            <source>player</source>
            <translation>Pirat</translation>
        </message>
        <message>
            <source>you won!</source>
            <translation>siegt!</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::record</name>
        <message>
            <source>%1 cannot be opened.</source>
            <translation>%1 lässt sich nicht öffnen.</translation>
        </message>
        <message>
            <source>%1 is too large for a match file.</source>
            <translation>%1 ist zu groß für eine Partiedatei.</translation>
        </message>
        <message>
            <source>%1 is not a Kestrabay match file.</source>
            <translation>%1 ist keine Partiedatei von Kestrabay.</translation>
        </message>
        <message>
            <source>%1 was written by a newer Kestrabay: update the game to open it.</source>
            <translation>%1 stammt von einem neueren Kestrabay: Aktualisiere das Spiel, um sie zu öffnen.</translation>
        </message>
        <message>
            <source>%1 is damaged: line %2 of its header is wrong.</source>
            <translation>%1 ist beschädigt: Zeile %2 des Kopfes ist falsch.</translation>
        </message>
        <message>
            <source>%1 is damaged: line %2 cannot be read.</source>
            <translation>%1 ist beschädigt: Zeile %2 ist unlesbar.</translation>
        </message>
        <message>
            <source>%1 is cut short: it breaks off at line %2.</source>
            <translation>%1 ist unvollständig: Sie bricht in Zeile %2 ab.</translation>
        </message>
        <message>
            <source>%1 is damaged: the match does not replay at line %2.</source>
            <translation>%1 ist beschädigt: Die Partie lässt sich ab Zeile %2 nicht nachspielen.</translation>
        </message>
        <message>
            <source>%1 replays: %2 turns, %3 steps.</source>
            <translation>%1 lässt sich nachspielen: %2 Züge, %3 Schritte.</translation>
        </message>
    </context>
    <context>
        <name>CaptainsLog</name>
            <message>
            <source>Player %1 rolled the skull.</source>
            <translation>Spieler %1 hat den Totenkopf gewürfelt.</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2.</source>
            <translation>Spieler %1 hat eine %2 gewürfelt.</translation>
        </message>
        <message>
            <source>Player %1 rolls first.</source>
            <translation>Spieler %1 würfelt zuerst.</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2 and stayed at %3.</source>
            <translation>Spieler %1 hat eine %2 gewürfelt und blieb bei %3.</translation>
        </message>
        <message>
            <source>Player %1 stayed at %2.</source>
            <translation>Spieler %1 blieb bei %2.</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2 and sailed from %3 to %4.</source>
            <translation>Spieler %1 hat eine %2 gewürfelt und segelte von %3 nach %4.</translation>
        </message>
        <message>
            <source>Player %1 sailed from %2 to %3.</source>
            <translation>Spieler %1 segelte von %2 nach %3.</translation>
        </message>
        <message>
            <source>Player %1 rolled the skull and left the pirate at %2.</source>
            <translation>Spieler %1 hat den Totenkopf gewürfelt und ließ den Piraten bei %2.</translation>
        </message>
        <message>
            <source>Player %1 rolled the skull and sailed the pirate from %2 to %3.</source>
            <translation>Spieler %1 hat den Totenkopf gewürfelt und segelte den Piraten von %2 nach %3.</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2 and is blocked in on %3.</source>
            <translation>Spieler %1 hat eine %2 gewürfelt und ist auf %3 eingeschlossen.</translation>
        </message>
        <message>
            <source>Player %1 is blocked in on %2.</source>
            <translation>Spieler %1 ist auf %2 eingeschlossen.</translation>
        </message>
        <message>
            <source>Player %1 took a coin on board at %2.</source>
            <translation>Spieler %1 nahm auf %2 eine Münze an Bord.</translation>
        </message>
        <message>
            <source>Player %1 took %2 coins on board at %3.</source>
            <translation>Spieler %1 nahm auf %3 %2 Münzen an Bord.</translation>
        </message>
        <message>
            <source>Player %1 stored a coin: %2 of 5.</source>
            <translation>Spieler %1 hat eine Münze eingelagert: %2 von 5.</translation>
        </message>
        <message>
            <source>Player %1 stored %2 coins: %3 of 5.</source>
            <translation>Spieler %1 hat %2 Münzen eingelagert: %3 von 5.</translation>
        </message>
        <message>
            <source>The pirate raided Player %1&apos;s ship: 1 coin back to its island.</source>
            <translation>Der Pirat hat das Schiff von Spieler %1 überfallen: 1 Münze zurück auf ihre Insel.</translation>
        </message>
        <message>
            <source>The pirate raided Player %1&apos;s ship: %2 coins back to their islands.</source>
            <translation>Der Pirat hat das Schiff von Spieler %1 überfallen: %2 Münzen zurück auf ihre Inseln.</translation>
        </message>
        <message>
            <source>Player %1 won the match.</source>
            <translation>Spieler %1 hat die Partie gewonnen.</translation>
        </message>
        <message>
            <source>A new match: you play Player %1.</source>
            <translation>Eine neue Partie: Du spielst Spieler %1.</translation>
        </message>
        <message>
            <source>Your turn: roll the die.</source>
            <translation>Du bist dran: Würfle.</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::CaptainsLogPanel</name>
            <message>
            <source>Captain&apos;s log</source>
            <translation>Logbuch</translation>
        </message>
        <message>
            <source>Captain&apos;s &amp;log</source>
            <translation>&amp;Logbuch</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::ReplayWindow</name>
            <message>
            <source>the Easy computer</source>
            <translation>den leichten Computer</translation>
        </message>
        <message>
            <source>the Normal computer</source>
            <translation>den normalen Computer</translation>
        </message>
        <message>
            <source>the Hard computer</source>
            <translation>den schweren Computer</translation>
        </message>
        <message>
            <source>Won against %1</source>
            <translation>Gewonnen gegen %1</translation>
        </message>
        <message>
            <source>Lost against %1</source>
            <translation>Verloren gegen %1</translation>
        </message>
        <message>
            <source>Given up against %1</source>
            <translation>Aufgegeben gegen %1</translation>
        </message>
        <message>
            <source>Connection lost, against %1</source>
            <translation>Verbindung verloren, gegen %1</translation>
        </message>
        <message>
            <source>Replay: %1, %2</source>
            <translation>Wiedergabe: %1, %2</translation>
        </message>
        <message>
            <source>A replay: nothing is sent.</source>
            <translation>Eine Wiedergabe: Hier wird nichts gesendet.</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Schritt</translation>
        </message>
        <message>
            <source>To the start (Home)</source>
            <translation>Zum Anfang (Pos1)</translation>
        </message>
        <message>
            <source>One step back (Left)</source>
            <translation>Einen Schritt zurück (Links)</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>Abspielen oder anhalten (Leertaste)</translation>
        </message>
        <message>
            <source>One step forward (Right)</source>
            <translation>Einen Schritt vor (Rechts)</translation>
        </message>
        <message>
            <source>To the end (End)</source>
            <translation>Zum Ende (Ende)</translation>
        </message>
        <message>
            <source>&amp;Pace:</source>
            <translation>&amp;Tempo:</translation>
        </message>
        <message>
            <source>as played</source>
            <translation>wie gespielt</translation>
        </message>
        <message>
            <source>%1 ×</source>
            <translation>%1 ×</translation>
        </message>
        <message>
            <source>Captain&apos;s log</source>
            <translation>Logbuch</translation>
        </message>
        <message>
            <source>The coach: the costliest turns</source>
            <translation>Der Trainer: die teuersten Züge</translation>
        </message>
        <message>
            <source>Pick a turn to see it on the board with the better move.</source>
            <translation>Wähle einen Zug, um ihn mit dem besseren Zug auf dem Brett zu sehen.</translation>
        </message>
        <message>
            <source>&amp;Export...</source>
            <translation>&amp;Exportieren...</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Schritt %1 von %2</translation>
        </message>
        <message>
            <source>Replay</source>
            <translation>Wiedergabe</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::HistoryModel</name>
            <message>
            <source>Won</source>
            <translation>Gewonnen</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Verloren</translation>
        </message>
        <message>
            <source>Gave up</source>
            <translation>Aufgegeben</translation>
        </message>
        <message>
            <source>Connection lost</source>
            <translation>Verbindung verloren</translation>
        </message>
        <message>
            <source>Computer (Easy)</source>
            <translation>Computer (Leicht)</translation>
        </message>
        <message>
            <source>Computer (Normal)</source>
            <translation>Computer (Mittel)</translation>
        </message>
        <message>
            <source>Computer (Hard)</source>
            <translation>Computer (Schwer)</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Computer</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Opponent</source>
            <translation>Gegner</translation>
        </message>
        <message>
            <source>Result</source>
            <translation>Ergebnis</translation>
        </message>
        <message>
            <source>Turns</source>
            <translation>Züge</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Minuten</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::HistoryChart</name>
            <message>
            <source>Share of matches won</source>
            <translation>Anteil gewonnener Partien</translation>
        </message>
        <message>
            <source>No matches to show.</source>
            <translation>Keine Partien anzuzeigen.</translation>
        </message>
        <message>
            <source>%1 % of %2 matches won.</source>
            <translation>%1 % von %2 Partien gewonnen.</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1 %</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::HistoryWindow</name>
            <message>
            <source>History</source>
            <translation>Chronik</translation>
        </message>
        <message>
            <source>Any opponent</source>
            <translation>Jeder Gegner</translation>
        </message>
        <message>
            <source>All results</source>
            <translation>Alle Ergebnisse</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>Ö&amp;ffnen</translation>
        </message>
        <message>
            <source>&amp;Export…</source>
            <translation>&amp;Exportieren…</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Schließen</translation>
        </message>
        <message>
            <source>O&amp;pponent:</source>
            <translation>&amp;Gegner:</translation>
        </message>
        <message>
            <source>&amp;Result:</source>
            <translation>E&amp;rgebnis:</translation>
        </message>
        <message>
            <source>&amp;Totals:</source>
            <translation>Su&amp;mmen:</translation>
        </message>
        <message>
            <source>Matches</source>
            <translation>Partien</translation>
        </message>
        <message>
            <source>Every kept match, newest first. Enter or a double-click opens its replay.</source>
            <translation>Jede aufbewahrte Partie, die neueste zuerst. Eingabetaste oder Doppelklick spielt sie noch einmal ab.</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Summen</translation>
        </message>
        <message>
            <source>Wins and losses against each opponent.</source>
            <translation>Siege und Niederlagen gegen jeden Gegner.</translation>
        </message>
        <message>
            <source>Show only the matches against this opponent.</source>
            <translation>Nur die Partien gegen diesen Gegner zeigen.</translation>
        </message>
        <message>
            <source>Show only the matches with this result.</source>
            <translation>Nur die Partien mit diesem Ergebnis zeigen.</translation>
        </message>
        <message>
            <source>Replay the chosen match.</source>
            <translation>Die gewählte Partie noch einmal abspielen.</translation>
        </message>
        <message>
            <source>Save a copy of the chosen match file.</source>
            <translation>Eine Kopie der gewählten Partiedatei speichern.</translation>
        </message>
        <message>
            <source>Close this window.</source>
            <translation>Dieses Fenster schließen.</translation>
        </message>
        <message>
            <source>Files that could not be read: %1</source>
            <translation>Dateien, die nicht gelesen werden konnten: %1</translation>
        </message>
        <message>
            <source>Matches shown: %1</source>
            <translation>Gezeigte Partien: %1</translation>
        </message>
        <message>
            <source>All matches</source>
            <translation>Alle Partien</translation>
        </message>
</context>
    <context>
        <name>ExportMatch</name>
            <message>
            <source>Export match</source>
            <translation>Partie exportieren</translation>
        </message>
        <message>
            <source>Kestrabay matches (*%1)</source>
            <translation>Kestrabay-Partien (*%1)</translation>
        </message>
        <message>
            <source>The match could not be read from %1: %2</source>
            <translation>Die Partie konnte nicht aus %1 gelesen werden: %2</translation>
        </message>
        <message>
            <source>The match could not be saved as %1: %2</source>
            <translation>Die Partie konnte nicht als %1 gespeichert werden: %2</translation>
        </message>
        <message>
            <source>it is too large.</source>
            <translation>Sie ist zu groß.</translation>
        </message>
</context>
</TS>
