<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>Boxes</name>
        <message>
            <source>Rules, Regulations, and what have you...</source>
            <translation>Règles, règlements et tout le tralala...</translation>
        </message>
        <message>
            <source>What an amazing human being!</source>
            <translation>Quel être humain formidable !</translation>
        </message>
        <message>
            <source>Monetary support!</source>
            <translation>Quelques doublons pour la bonne cause !</translation>
        </message>
        <message>
            <source>Leaving so soon?</source>
            <translation>Tu lèves déjà l'ancre ?</translation>
        </message>
        <message>
            <source>You need to establish a network connection before you can play Kestrabay.  The person who will be hosting the game needs to click the Listen button.  Once they are in listening mode an opponent may click the Connect button to establish a network connection.  The game will automatically start when a connection is made.  You can find your own IP address by going to the Start menu in Windows and choose the run option.  When the Run window appears type 'command' without the ' marks then push enter.  When the DOS window appears type 'ipconfig', once again without the ' marks, and push enter to see your IP address information.  Alternatively you can go to a webpage such as whatismyipaddress.com or www.whatismyip.com to see your internet IP address.  Please note that if you are playing on a LAN those webpage will not work.  You will then need to give that IP address information to your friend either through e-mail, internet relay chat, or through a program such as AIM, ICQ, or MSN Messenger.</source>
            <translation>Il te faut une connexion réseau avant de pouvoir jouer à Kestrabay.  Celui qui accueille la partie clique sur le bouton Héberger.  Une fois qu'il attend, son adversaire peut cliquer sur le bouton Connecter pour établir la connexion.  La partie commence toute seule dès que la connexion est faite.  Pour trouver ta propre adresse IP sous Windows, ouvre le menu Démarrer et choisis Exécuter.  Quand la fenêtre Exécuter apparaît, tape 'command' sans les ' puis appuie sur Entrée.  Quand la fenêtre DOS apparaît, tape 'ipconfig', toujours sans les ', et appuie sur Entrée pour voir ton adresse IP.  Tu peux aussi aller sur un site comme whatismyipaddress.com ou www.whatismyip.com pour voir ton adresse IP sur Internet.  Attention : si vous jouez sur un réseau local, ces sites ne t'aideront pas.  Il te faudra ensuite donner cette adresse IP à ton ami, par e-mail, par IRC ou avec un programme comme AIM, ICQ ou MSN Messenger.</translation>
        </message>
        <message>
            <source>Click the dice in the top right corner when its your turn.  Move anywhere from 0 spaces up to the amount you rolled.  If you roll the skull you can move the pirate up to 3 spaces to either steal your opponents coins, block your opponent from going to an island, or block your opponent from leaving an island.  Your goal is to make your way to each island and pick up the coins then return them to your hideaway on Saseno.  You can return to Saseno as often as you would like to store any coins that are currently in your possession.  If the pirate moves to your space and you have coins in your possession, then the pirate takes your coins and they are returned to the island(s) where you got them.  If the pirate blocks the path into an island nobody can move to or from that island until the pirate moves first!</source>
            <translation>Clique sur le dé en haut à droite quand c'est ton tour.  Avance de 0 case jusqu'au nombre que tu as obtenu.  Si tu tires la tête de mort, tu peux déplacer le pirate de 3 cases au plus, pour voler les pièces de ton adversaire, l'empêcher d'aborder une île ou l'empêcher de la quitter.  Ton but : faire escale sur chaque île, y ramasser les pièces et les rapporter dans ta cachette de Saseno.  Tu peux revenir à Saseno aussi souvent que tu veux pour y mettre à l'abri les pièces que tu as sur toi.  Si le pirate arrive sur ta case alors que tu portes des pièces, il te les prend et elles retournent sur l'île (ou les îles) d'où elles viennent.  Si le pirate bloque l'accès à une île, personne ne peut y aller ni en partir tant que le pirate n'a pas bougé !</translation>
        </message>
        <message>
            <source>Written by Thistlewick.

If you find bugs please e-mail a description of what went wrong to bugs@kestrabay.example.org</source>
            <translation>Écrit par Thistlewick.

Si tu trouves des bogues, envoie une description de ce qui s'est mal passé par e-mail à bugs@kestrabay.example.org</translation>
        </message>
        <message>
            <source>Kestrabay is free and will stay free.  If you enjoy it, please think about giving a little money to medical research.  Scientists are working on better treatments and cures for cancer, heart disease, Alzheimer's, diabetes and many rare illnesses, and much of that work is paid for by donations.  To find a place to give, go to www.charitynavigator.org and search for "medical research": you will get a list of rated charities to choose from.  Even a small gift makes a difference.  Thank you very much for your support!</source>
            <translation>Kestrabay est gratuit et le restera.  S'il te plaît, pense à donner un peu d'argent à la recherche médicale.  Des chercheurs travaillent à de meilleurs traitements contre le cancer, les maladies cardiaques, Alzheimer, le diabète et bien des maladies rares, et une grande partie de ce travail est financée par des dons.  Pour trouver à qui donner, va sur www.charitynavigator.org et cherche "medical research" : tu obtiendras une liste d'organismes notés parmi lesquels choisir.  Même un petit don compte.  Merci beaucoup pour ton soutien !</translation>
        </message>
        <message>
            <source>Thanks for playing Kestrabay!  Are you sure you want to quit?</source>
            <translation>Merci d'avoir joué à Kestrabay !  Tu veux vraiment quitter le navire ?</translation>
        </message>
        <message>
            <source>Finding each other: %1 in the first window lists this computer's addresses to give a friend, with a link to copy, and the games waiting on your network: double-click one to join it.  While you host, Kestrabay asks the router to forward the port and says in one line how that went.</source>
            <translation>Se trouver : « %1 » dans la première fenêtre affiche les adresses de cet ordinateur à donner à un ami, avec un lien à copier, et les parties qui attendent sur ton réseau : double-clique sur l'une d'elles pour la rejoindre.  Pendant que tu héberges une partie, Kestrabay demande au routeur de rediriger le port et dit en une ligne comment cela s'est passé.</translation>
        </message>
        <message>
            <source>No friend at hand: %1 in the first window starts a match against the computer, as fierce a captain as you choose.  No network is needed.</source>
            <translation>Pas d'ami sous la main : « %1 » dans la première fenêtre lance une partie contre l'ordinateur, un capitaine aussi redoutable que tu le choisis.  Aucun réseau n'est nécessaire.</translation>
        </message>
        <message>
            <source>The keyboard: Ctrl+R rolls the die when it is yours.  After a roll by key, Tab and the arrow keys go from one space you may move to to the next, and Space or Enter moves there.  In the first window, Enter in the address or the port box connects.</source>
            <translation>Le clavier : Ctrl+R lance le dé quand c'est ton tour.  Après un lancer au clavier, Tab et les flèches passent d'une case où tu peux aller à la suivante, et Espace ou Entrée t'y déplace.  Dans la première fenêtre, Entrée dans la case de l'adresse ou du port lance la connexion.</translation>
        </message>
        <message>
            <source>Invitations: a link kestrabay://ADDRESS:PORT, clicked or given on the command line, joins that game at once.  kestrabay --help lists the other options.</source>
            <translation>Invitations : un lien kestrabay://ADRESSE:PORT, cliqué ou donné sur la ligne de commande, rejoint aussitôt cette partie.  kestrabay --help liste les autres options.</translation>
        </message>
        <message>
            <source>Kestrabay remembers the last address and port, and offers the addresses you joined as you type.  %1 in this menu turns the sounds off and on.</source>
            <translation>Kestrabay retient la dernière adresse et le dernier port, et te propose pendant la frappe les adresses que tu as rejointes.  « %1 » dans ce menu coupe les sons et les remet.</translation>
        </message>
        <message>
            <source>A short guide</source>
            <translation>Petit guide</translation>
        </message>
        <message>
            <source>Invitation link</source>
            <translation>Lien d'invitation</translation>
        </message>
        <message>
            <source>This invitation link cannot be followed:</source>
            <translation>Kestrabay ne peut pas suivre ce lien d'invitation :</translation>
        </message>
        <message>
            <source>An invitation link reads kestrabay://ADDRESS:PORT, for example kestrabay://192.168.0.100:1981.</source>
            <translation>Un lien d'invitation s'écrit kestrabay://ADRESSE:PORT, par exemple kestrabay://192.168.0.100:1981.</translation>
        </message>
    </context>
    <context>
        <name>MatchTexts</name>
        <message>
            <source>Lookout!</source>
            <translation>Gare à toi !</translation>
        </message>
        <message>
            <source>You cannot visit Malvinas because the Pirate is blocking the entrance!</source>
            <translation>Impossible d'aborder Malvinas : le pirate bloque l'entrée !</translation>
        </message>
        <message>
            <source>Crikey!</source>
            <translation>Sapristi !</translation>
        </message>
        <message>
            <source>You cannot visit Orcades because the Pirate is blocking the entrance!</source>
            <translation>Impossible d'aborder Orcades : le pirate bloque l'entrée !</translation>
        </message>
        <message>
            <source>Yikes!</source>
            <translation>Saperlipopette !</translation>
        </message>
        <message>
            <source>You cannot visit Pamodus because the Pirate is blocking the entrance!</source>
            <translation>Impossible d'aborder Pamodus : le pirate bloque l'entrée !</translation>
        </message>
        <message>
            <source>Scalliwag!</source>
            <translation>Forban !</translation>
        </message>
        <message>
            <source>You cannot return to Saseno because the Pirate is blocking the entrance!</source>
            <translation>Impossible de rentrer à Saseno : le pirate bloque l'entrée !</translation>
        </message>
        <message>
            <source>Argggg!</source>
            <translation>Arrrgh !</translation>
        </message>
        <message>
            <source>You cannot visit Botella because the Pirate is blocking the entrance!</source>
            <translation>Impossible d'aborder Botella : le pirate bloque l'entrée !</translation>
        </message>
        <message>
            <source>Blimey!</source>
            <translation>Nom d'une pipe !</translation>
        </message>
        <message>
            <source>You cannot visit Lisianski because the Pirate is blocking the entrance!</source>
            <translation>Impossible d'aborder Lisianski : le pirate bloque l'entrée !</translation>
        </message>
        <message>
            <source>You're psychotic for sure!</source>
            <translation>Tu as complètement perdu la boussole !</translation>
        </message>
        <message>
            <source>It is NOT a good idea to attack the pirate!  Infact I refuse to let you commit such a masocistic act!</source>
            <translation>Attaquer le pirate n'est PAS une bonne idée !  D'ailleurs, je refuse de te laisser commettre un acte aussi masochiste !</translation>
        </message>
        <message>
            <source>Are you completely looney?  </source>
            <translation>Tu es complètement timbré ?  </translation>
        </message>
        <message>
            <source>Please wait while the game initializes</source>
            <translation>Patience, la partie largue les amarres</translation>
        </message>
        <message>
            <source>It's player %1's turn.  Please roll the dice.</source>
            <translation>Au tour du joueur %1.  Lance le dé, s'il te plaît.</translation>
        </message>
        <message>
            <source>It's player %1's turn.  Roll the dice.</source>
            <translation>Au tour du joueur %1.  Lance le dé.</translation>
        </message>
        <message>
            <source>Player %1 rolled the skull.  Move the pirate up to 3 spaces!</source>
            <translation>Le joueur %1 a tiré la tête de mort.  Déplace le pirate de 3 cases au plus !</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2</source>
            <translation>Le joueur %1 a fait un %2</translation>
        </message>
        <message>
            <source>You are blocked in by the pirate.  You are stuck until the pirate moves!</source>
            <translation>Le pirate te bloque.  Tu es coincé jusqu'à ce qu'il bouge !</translation>
        </message>
        <message>
            <source>Player %1 is blocked in by the pirate.  Roll the dice.</source>
            <translation>Le pirate bloque le joueur %1.  Lance le dé.</translation>
        </message>
        <message>
            <source>Opponent rolled the skull.  They can move the pirate up to 3 spaces!</source>
            <translation>L'adversaire a tiré la tête de mort.  Il peut déplacer le pirate de 3 cases au plus !</translation>
        </message>
        <message>
            <source>Opponent rolled a %1</source>
            <translation>L'adversaire a fait un %1</translation>
        </message>
    </context>
    <context>
        <name>PeerCallouts</name>
        <message>
            <source>open water %1</source>
            <translation>la case d'eau %1</translation>
        </message>
        <message>
            <source>the skull</source>
            <translation>la tête de mort</translation>
        </message>
        <message>
            <source>a %1</source>
            <translation>un %1</translation>
        </message>
        <message>
            <source>Foul play! Player %1 rolled the die out of turn.</source>
            <translation>Tricherie ! Le joueur %1 a lancé le dé hors de son tour.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 rolled a face no die has.</source>
            <translation>Tricherie ! Le joueur %1 a tiré une face qu'aucun dé ne porte.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 made a move without rolling the die.</source>
            <translation>Tricherie ! Le joueur %1 a joué sans lancer le dé.</translation>
        </message>
        <message>
            <source>Foul play! Player %1's ship sailed from %2 to %3 on %4.</source>
            <translation>Tricherie ! Le navire du joueur %1 a filé de %2 à %3 sur %4.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 sailed the pirate from %2 to %3 on %4.</source>
            <translation>Tricherie ! Le joueur %1 a mené le pirate de %2 à %3 sur %4.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 moved your ship from %2 to %3.</source>
            <translation>Tricherie ! Le joueur %1 a déplacé ton navire de %2 à %3.</translation>
        </message>
        <message>
            <source>Foul play! Player %1's coins do not add up after that move.</source>
            <translation>Tricherie ! Les pièces du joueur %1 ne tombent pas juste après ce coup.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 kept the turn after moving.</source>
            <translation>Tricherie ! Le joueur %1 a gardé la main après son coup.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 claims the pirate shut them in, but the way is clear.</source>
            <translation>Tricherie ! Le joueur %1 prétend que le pirate l'a enfermé, mais la voie est libre.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 claims victory without a fifth coin to store: the match sails on.</source>
            <translation>Tricherie ! Le joueur %1 crie victoire sans cinquième pièce à rapporter : la partie continue de voguer.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 left a ship on the pirate&apos;s space with its coins: the raid is made here.</source>
            <translation>Tricherie ! Le joueur %1 a laissé un navire chargé de pièces sur la case du pirate : le pillage est fait ici.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 asked for a rematch in the middle of the match.</source>
            <translation>Tricherie ! Le joueur %1 a demandé une revanche en pleine partie.</translation>
        </message>
        <message>
            <source>Player %1 rolled again: the first roll was most likely words in a chat line.</source>
            <translation>Le joueur %1 a relancé le dé : le premier lancer n&apos;était sans doute que des mots dans une ligne de discussion.</translation>
        </message>
        <message>
            <source>Player %1 played on before both rematch requests crossed: that does not count.</source>
            <translation>Le joueur %1 a continué à jouer avant que les deux demandes de revanche se croisent : cela ne compte pas.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::link::PeerLink</name>
        <message>
            <source>Nobody answered within %1 seconds.</source>
            <translation>Personne n'a répondu en %1 secondes.</translation>
        </message>
        <message>
            <source>Port %1 is already in use by another program.</source>
            <translation>Le port %1 est déjà utilisé par un autre programme.</translation>
        </message>
        <message>
            <source>That address could not be found.</source>
            <translation>Cette adresse est introuvable.</translation>
        </message>
        <message>
            <source>The other computer refused the connection: is it listening on that port?</source>
            <translation>L'autre ordinateur a refusé la connexion : attend-il bien sur ce port ?</translation>
        </message>
        <message>
            <source>The network cannot reach that address.</source>
            <translation>Le réseau ne peut pas atteindre cette adresse.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::net</name>
        <message>
            <source>No LAN game list: the Avahi service is not running.</source>
            <translation>Pas de liste des parties du réseau local : le service Avahi ne tourne pas.</translation>
        </message>
        <message>
            <source>No LAN game list: %1.</source>
            <translation>Pas de liste des parties du réseau local : %1.</translation>
        </message>
        <message>
            <source>Join my Kestrabay game: %1 (address %2, port %3)</source>
            <translation>Rejoins ma partie de Kestrabay : %1 (adresse %2, port %3)</translation>
        </message>
        <message>
            <source>Port %1 forwarded by the router (%2): friends on the internet join at %3.</source>
            <translation>Port %1 redirigé par le routeur (%2) : les amis sur Internet rejoignent par %3.</translation>
        </message>
        <message>
            <source>Port %1 not forwarded: no router answered.</source>
            <translation>Port %1 non redirigé : aucun routeur n'a répondu.</translation>
        </message>
        <message>
            <source>Port %1 not forwarded: the router refused (%2: %3).</source>
            <translation>Port %1 non redirigé : le routeur a refusé (%2 : %3).</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::seat::ComputerPlayer</name>
        <message>
            <source>Ahoy, matey!  Hoist yer sails, the booty won't wait.</source>
            <translation>Ohé, moussaillon !  Hisse les voiles, le butin n'attendra pas.</translation>
        </message>
        <message>
            <source>Har har!  Yer coins be back on their island, landlubber!</source>
            <translation>Har har !  Tes pièces sont retournées sur leur île, marin d'eau douce !</translation>
        </message>
        <message>
            <source>Blast ye, ye barnacle!  Me coins!</source>
            <translation>Mille sabords, espèce de bernacle !  Mes pièces !</translation>
        </message>
        <message>
            <source>Heave ho, the last coin comes home!  The booty be mine!</source>
            <translation>Oh hisse, la dernière pièce rentre au port !  Le butin est à moi !</translation>
        </message>
        <message>
            <source>Less jawin', more sailin'!</source>
            <translation>Moins de palabres, plus de voile !</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::Attention</name>
        <message>
            <source>&amp;Sound</source>
            <translation>&amp;Son</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::BoardWindow</name>
        <message>
            <source>written by Thistlewick</source>
            <translation>écrit par Thistlewick</translation>
        </message>
        <message>
            <source>Enemy's booty</source>
            <translation>Butin ennemi</translation>
        </message>
        <message>
            <source>Coins stored on Saseno</source>
            <translation>Pièces à Saseno</translation>
        </message>
        <message>
            <source>Coins in your possession</source>
            <translation>Pièces à bord</translation>
        </message>
        <message>
            <source>Player 1</source>
            <translation>Joueur 1</translation>
        </message>
        <message>
            <source>Player 2</source>
            <translation>Joueur 2</translation>
        </message>
        <message>
            <source>Pirate</source>
            <translation>Pirate</translation>
        </message>
        <message>
            <source>This is you</source>
            <translation>C'est toi</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Joueur</translation>
        </message>
        <message>
            <source>Please wait while the game initializes</source>
            <translation>Patience, la partie largue les amarres</translation>
        </message>
        <message>
            <source>Click to roll dice</source>
            <translation>Clique pour lancer le dé</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Fichier</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>À &amp;propos</translation>
        </message>
        <message>
            <source>How To Play</source>
            <translation>Règles du jeu</translation>
        </message>
        <message>
            <source>&amp;Donate!!!</source>
            <translation>&amp;Faire un don !!!</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;Guide...</source>
            <translation>&amp;Guide...</translation>
        </message>
        <message>
            <source>your ship</source>
            <translation>ton navire</translation>
        </message>
        <message>
            <source>Die</source>
            <translation>Dé</translation>
        </message>
        <message>
            <source>Chat message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Type a line for your opponent and press Enter to send it.</source>
            <translation>Écris une ligne à ton adversaire et appuie sur Entrée pour la lui envoyer.</translation>
        </message>
        <message>
            <source>Chat transcript</source>
            <translation>Journal des messages</translation>
        </message>
        <message>
            <source>Every line you and your opponent wrote in this match.</source>
            <translation>Chaque ligne que toi et ton adversaire avez écrite dans cette partie.</translation>
        </message>
        <message>
            <source>%1, island, space %2</source>
            <translation>%1, île, case %2</translation>
        </message>
        <message>
            <source>Sea, space %1</source>
            <translation>Haute mer, case %1</translation>
        </message>
        <message>
            <source>Your turn: press Space, Enter or Ctrl+R to roll.</source>
            <translation>À toi, moussaillon : Espace, Entrée ou Ctrl+R pour lancer les dés.</translation>
        </message>
        <message>
            <source>Not your turn: the die cannot be rolled now.</source>
            <translation>Ce n'est pas ton tour : pas touche aux dés.</translation>
        </message>
        <message>
            <source>Player 1's ship is here.</source>
            <translation>Le navire du joueur 1 mouille ici.</translation>
        </message>
        <message>
            <source>Player 2's ship is here.</source>
            <translation>Le navire du joueur 2 mouille ici.</translation>
        </message>
        <message>
            <source>The pirate is here.</source>
            <translation>Le pirate rôde ici.</translation>
        </message>
        <message>
            <source>Offered: press Space or Enter to move here.</source>
            <translation>À portée : Espace ou Entrée pour y mettre le cap.</translation>
        </message>
        <message>
            <source>Not offered now.</source>
            <translation>Hors de portée pour l'instant.</translation>
        </message>
            <message>
            <source>Your turn</source>
            <translation>À vous de jouer</translation>
        </message>
        <message>
            <source>The computer&apos;s turn</source>
            <translation>Au tour de la machine</translation>
        </message>
        <message>
            <source>Player %1&apos;s turn</source>
            <translation>Au tour du joueur %1</translation>
        </message>
        <message>
            <source>Your ship is shut in by the pirate: your turn passed.</source>
            <translation>Votre navire est bloqué par le pirate : votre tour est passé.</translation>
        </message>
        <message>
            <source>The computer&apos;s ship is shut in by the pirate: its turn passed.</source>
            <translation>Le navire de la machine est bloqué par le pirate : son tour est passé.</translation>
        </message>
        <message>
            <source>Player %1&apos;s ship is shut in by the pirate: the turn passed.</source>
            <translation>Le navire du joueur %1 est bloqué par le pirate : son tour est passé.</translation>
        </message>
        <message>
            <source>The computer&apos;s ship stayed where it was.</source>
            <translation>Le navire de la machine est resté où il était.</translation>
        </message>
        <message>
            <source>Player %1&apos;s ship stayed where it was.</source>
            <translation>Le navire du joueur %1 est resté où il était.</translation>
        </message>
        <message>
            <source>Offered, but the pirate bars the way: a move here is refused.</source>
            <translation>Proposé, mais le pirate barre le passage : un déplacement ici est refusé.</translation>
        </message>
        <message>
            <source>&amp;Give up</source>
            <translation>A&amp;bandonner</translation>
        </message>
        <message>
            <source>Stop waiting: the match ends</source>
            <translation>Ne plus attendre : la partie s&apos;arrête</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::CoachGauge</name>
        <message>
            <source>Chance to win</source>
            <translation>Chances de victoire</translation>
        </message>
        <message>
            <source>Player %1: %2 %</source>
            <translation>Joueur %1 : %2 %</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::Coaching</name>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Entraîneur</translation>
        </message>
        <message>
            <source>pirate %1 → %2</source>
            <translation>pirate %1 → %2</translation>
        </message>
        <message>
            <source>ship %1 → %2</source>
            <translation>navire %1 → %2</translation>
        </message>
        <message>
            <source>The coach</source>
            <translation>L&apos;entraîneur</translation>
        </message>
        <message>
            <source>No turn cost you as much as 1 % of your chance to win. Well sailed!</source>
            <translation>Aucun tour ne t&apos;a coûté ne serait-ce que 1 % de tes chances de victoire. Bien navigué !</translation>
        </message>
        <message>
            <source>The turns that cost you the most chance to win:</source>
            <translation>Les tours qui t&apos;ont coûté le plus de chances de victoire :</translation>
        </message>
        <message>
            <source>the skull</source>
            <translation>la tête de mort</translation>
        </message>
        <message>
            <source>Turn %1, you rolled %2: %3 (%4 % to win); best was %5 (%6 %).</source>
            <translation>Tour %1, tu as fait %2 : %3 (%4 % de chances de gagner) ; le meilleur coup était %5 (%6 %).</translation>
        </message>
        <message>
            <source>C&amp;oach...</source>
            <translation>&amp;Entraîneur...</translation>
        </message>
        <message>
            <source>The turns of this match that cost you the most chance to win.</source>
            <translation>Les tours de cette partie qui t&apos;ont coûté le plus de chances de victoire.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::ComputerDialog</name>
        <message>
            <source>Play the computer</source>
            <translation>Jouer contre la machine</translation>
        </message>
        <message>
            <source>How fierce a captain?</source>
            <translation>Capitaine de quelle trempe ?</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Facile</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difficile</translation>
        </message>
        <message>
            <source>Who rolls first?</source>
            <translation>Qui lance le dé en premier ?</translation>
        </message>
        <message>
            <source>&amp;Me</source>
            <translation>&amp;Moi</translation>
        </message>
        <message>
            <source>&amp;The computer</source>
            <translation>&amp;La machine</translation>
        </message>
        <message>
            <source>The &amp;die decides</source>
            <translation>Le &amp;dé décide</translation>
        </message>
        <message>
            <source>&amp;Set sail!</source>
            <translation>&amp;En mer !</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Easy, Normal or Hard: how well the computer plays.</source>
            <translation>Facile, Moyen ou Difficile : la ruse du capitaine ordinateur.</translation>
        </message>
        <message>
            <source>Start the match against the computer.</source>
            <translation>Larguer les amarres contre l'ordinateur.</translation>
        </message>
        <message>
            <source>Close this window without starting a match.</source>
            <translation>Fermer cette fenêtre sans prendre la mer.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::ConnectionWindow</name>
        <message>
            <source>IP of your friend:</source>
            <translation>IP de ton ami :</translation>
        </message>
        <message>
            <source>(ex: 192.168.0.100)</source>
            <translation>(ex. : 192.168.0.100)</translation>
        </message>
        <message>
            <source>Port to use for TCP data:</source>
            <translation>Port TCP à utiliser :</translation>
        </message>
        <message>
            <source>(default should be fine)</source>
            <translation>(par défaut, ça ira)</translation>
        </message>
        <message>
            <source>No connection exists</source>
            <translation>Aucune connexion</translation>
        </message>
        <message>
            <source>Click the Help button if you do not know how to find your IP address.</source>
            <translation>Clique sur Aide si tu ne sais pas comment trouver ton adresse IP.</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <translation>&amp;Connecter</translation>
        </message>
        <message>
            <source>Another computer must be listening before you can connect!</source>
            <translation>Un autre ordinateur doit attendre avant que tu puisses te connecter !</translation>
        </message>
        <message>
            <source>&amp;Listen...</source>
            <translation>&amp;Héberger...</translation>
        </message>
        <message>
            <source>Click here if you want to host a game</source>
            <translation>Clique ici pour accueillir une partie</translation>
        </message>
        <message>
            <source>&amp;Help!</source>
            <translation>&amp;Aide !</translation>
        </message>
        <message>
            <source>Click here for information about how to establish a network connection</source>
            <translation>Clique ici pour savoir comment établir une connexion réseau</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>Click here to leave Kestrabay</source>
            <translation>Clique ici pour quitter Kestrabay</translation>
        </message>
        <message>
            <source>How to &amp;play</source>
            <translation>&amp;Règles du jeu</translation>
        </message>
        <message>
            <source>Information on the rules of the game.</source>
            <translation>Les règles du jeu.</translation>
        </message>
        <message>
            <source>&amp;Find...</source>
            <translation>&amp;Trouver...</translation>
        </message>
        <message>
            <source>Your address to give a friend, and the games waiting on your network</source>
            <translation>Ton adresse à donner à un matelot, et les parties qui mouillent sur ton réseau</translation>
        </message>
        <message>
            <source>Connection status</source>
            <translation>État de la connexion</translation>
        </message>
        <message>
            <source>C&amp;omputer...</source>
            <translation>&amp;Machine...</translation>
        </message>
        <message>
            <source>No friend at hand?  Play against the computer.</source>
            <translation>Pas d'ami sous la main ?  Jouez contre la machine.</translation>
        </message>
            <message>
            <source>&amp;Stop</source>
            <translation>A&amp;rrêter</translation>
        </message>
        <message>
            <source>Stop waiting and go back to the start (Esc)</source>
            <translation>Cesser d&apos;attendre et revenir au début (Échap)</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::DefeatWindow</name>
        <message>
            <source>You lost?  Hahahahahhahaha!</source>
            <translation>Perdu ?  Hahahahahhahaha !</translation>
        </message>
        <message>
            <source>Congratulations!  You are one pathetic loser!</source>
            <translation>Bravo !  Tu es un pitoyable marin d'eau douce !</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::FindingPanel</name>
        <message>
            <source>Finding each other</source>
            <translation>Se retrouver</translation>
        </message>
        <message>
            <source>Your address, to give a friend:</source>
            <translation>Ton adresse, à donner à un matelot :</translation>
        </message>
        <message>
            <source>Copy &amp;invitation</source>
            <translation>Copier l'&amp;invitation</translation>
        </message>
        <message>
            <source>Puts a link to this game and the address and port on the clipboard, ready to paste into a message to your friend.</source>
            <translation>Met dans le presse-papiers un lien vers cette partie, avec l'adresse et le port, prêt à envoyer à ton matelot.</translation>
        </message>
        <message>
            <source>Games waiting on your network:</source>
            <translation>Parties au mouillage sur ton réseau :</translation>
        </message>
        <message>
            <source>Double-click a game to join it.</source>
            <translation>Double-clique sur une partie pour monter à bord.</translation>
        </message>
        <message>
            <source>Asking the router to forward port %1...</source>
            <translation>On demande au routeur de rediriger le port %1...</translation>
        </message>
        <message>
            <source>(internet)</source>
            <translation>(internet)</translation>
        </message>
        <message>
            <source>No network: only a game on this computer can be joined.</source>
            <translation>Pas de réseau en vue : seule une partie sur cet ordinateur est joignable.</translation>
        </message>
        <message>
            <source>The LAN game list is turned off.</source>
            <translation>La liste des parties du réseau local est coupée.</translation>
        </message>
        <message>
            <source>Double-click a game, or press Enter on it, to join it.</source>
            <translation>Double-clique sur une partie, ou appuie sur Entrée, pour monter à bord.</translation>
        </message>
            <message>
            <source>Copied.</source>
            <translation>Copiée.</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::GameOverWindow</name>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Quitter</translation>
        </message>
        <message>
            <source>&amp;Rematch</source>
            <translation>&amp;Revanche</translation>
        </message>
        <message>
            <source>Leave Kestrabay.</source>
            <translation>Quitter Kestrabay.</translation>
        </message>
        <message>
            <source>Play again with the same opponent; whoever asks starts as player 1.</source>
            <translation>Rejouer contre le même adversaire ; qui le demande part en joueur 1.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::Session</name>
        <message>
            <source>No connection exists</source>
            <translation>Aucune connexion</translation>
        </message>
        <message>
            <source>Attempting to make a connection</source>
            <translation>Connexion en cours</translation>
        </message>
        <message>
            <source>Waiting for a connection</source>
            <translation>En attente d'une connexion</translation>
        </message>
        <message>
            <source>Connected!</source>
            <translation>Connecté !</translation>
        </message>
        <message>
            <source>Connected.</source>
            <translation>Connecté.</translation>
        </message>
        <message>
            <source>Shiver me Timbers!</source>
            <translation>Mille sabords !</translation>
        </message>
        <message>
            <source>The port must be a whole number from 1 to 65535.</source>
            <translation>Le port doit être un nombre entier de 1 à 65535.</translation>
        </message>
        <message>
            <source>Please fill in the IP of your friend and the port you want to connect to.</source>
            <translation>Indique l'IP de ton ami et le port auquel tu veux te connecter.</translation>
        </message>
        <message>
            <source>Good Blimey!</source>
            <translation>Tonnerre de Brest !</translation>
        </message>
        <message>
            <source>Please fill in the port you will listen on.</source>
            <translation>Indique le port sur lequel tu vas attendre.</translation>
        </message>
        <message>
            <source>Cannot listen for a friend: %1  Try another port.</source>
            <translation>Impossible d'attendre un ami : %1  Essaie un autre port.</translation>
        </message>
        <message>
            <source>No connection could be made.  %1</source>
            <translation>Aucune connexion n'a pu être établie.  %1</translation>
        </message>
        <message>
            <source>Abandon ship!</source>
            <translation>Abandon du navire !</translation>
        </message>
        <message>
            <source>Your opponent is gone: the connection was lost.  Set up a new game to play again.</source>
            <translation>Ton adversaire a disparu : la connexion est perdue.  Prépare une nouvelle partie pour rejouer.</translation>
        </message>
            <message>
            <source>Turned away a connection that was not a game.</source>
            <translation>Une connexion qui n&apos;était pas une partie a été refusée.</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>facile</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>normal</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>difficile</translation>
        </message>
        <message>
            <source>A match under way</source>
            <translation>Une partie en cours</translation>
        </message>
        <message>
            <source>Continue your match against the %1 computer, %2 coins to %3?</source>
            <translation>Reprendre votre partie contre l&apos;ordinateur %1, %2 pièces à %3 ?</translation>
        </message>
        <message>
            <source>A kept match could not be read and was set aside.</source>
            <translation>Une partie conservée était illisible et a été mise de côté.</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;Historique...</translation>
        </message>
        <message>
            <source>Connection lost. Waiting for player %1 to come back: %2:%3</source>
            <translation>Connexion perdue. En attente du retour du joueur %1 : %2:%3</translation>
        </message>
        <message>
            <source>the player who joined you</source>
            <translation>le joueur qui vous a rejoint</translation>
        </message>
        <message>
            <source>%1 port %2</source>
            <translation>%1 port %2</translation>
        </message>
        <message>
            <source>Continue your match with %1, %2 coins to %3?  Both of you must choose to continue.</source>
            <translation>Continuer votre partie avec %1, %2 pièces à %3 ?  Vous devez tous deux choisir de continuer.</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::VictoryWindow</name>
        <message>
            <source>You won!</source>
            <translation>Victoire !</translation>
        </message>
        <message>
            <source>Congratulations</source>
            <translation>Bravo</translation>
        </message>
        <message>
            <source>player</source>
            <translation>pirate</translation>
        </message>
        <message>
            <source>you won!</source>
            <translation>gagne !</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::record</name>
        <message>
            <source>%1 cannot be opened.</source>
            <translation>Impossible d'ouvrir %1.</translation>
        </message>
        <message>
            <source>%1 is too large for a match file.</source>
            <translation>%1 est trop gros pour un fichier de partie.</translation>
        </message>
        <message>
            <source>%1 is not a Kestrabay match file.</source>
            <translation>%1 n'est pas un fichier de partie Kestrabay.</translation>
        </message>
        <message>
            <source>%1 was written by a newer Kestrabay: update the game to open it.</source>
            <translation>%1 vient d'une version plus récente de Kestrabay : mets le jeu à jour pour l'ouvrir.</translation>
        </message>
        <message>
            <source>%1 is damaged: line %2 of its header is wrong.</source>
            <translation>%1 est abîmé : la ligne %2 de son en-tête est erronée.</translation>
        </message>
        <message>
            <source>%1 is damaged: line %2 cannot be read.</source>
            <translation>%1 est abîmé : la ligne %2 est illisible.</translation>
        </message>
        <message>
            <source>%1 is cut short: it breaks off at line %2.</source>
            <translation>%1 est incomplet : il s'arrête à la ligne %2.</translation>
        </message>
        <message>
            <source>%1 is damaged: the match does not replay at line %2.</source>
            <translation>%1 est abîmé : la partie ne se rejoue pas à la ligne %2.</translation>
        </message>
        <message>
            <source>%1 replays: %2 turns, %3 steps.</source>
            <translation>%1 se rejoue : %2 tours, %3 étapes.</translation>
        </message>
    </context>
    <context>
        <name>CaptainsLog</name>
            <message>
            <source>Player %1 rolled the skull.</source>
            <translation>Le joueur %1 a tiré la tête de mort.</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2.</source>
            <translation>Le joueur %1 a fait un %2.</translation>
        </message>
        <message>
            <source>Player %1 rolls first.</source>
            <translation>Le joueur %1 lance le dé en premier.</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2 and stayed at %3.</source>
            <translation>Le joueur %1 a fait un %2 et est resté à %3.</translation>
        </message>
        <message>
            <source>Player %1 stayed at %2.</source>
            <translation>Le joueur %1 est resté à %2.</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2 and sailed from %3 to %4.</source>
            <translation>Le joueur %1 a fait un %2 et a navigué de %3 à %4.</translation>
        </message>
        <message>
            <source>Player %1 sailed from %2 to %3.</source>
            <translation>Le joueur %1 a navigué de %2 à %3.</translation>
        </message>
        <message>
            <source>Player %1 rolled the skull and left the pirate at %2.</source>
            <translation>Le joueur %1 a tiré la tête de mort et a laissé le pirate à %2.</translation>
        </message>
        <message>
            <source>Player %1 rolled the skull and sailed the pirate from %2 to %3.</source>
            <translation>Le joueur %1 a tiré la tête de mort et a mené le pirate de %2 à %3.</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2 and is blocked in on %3.</source>
            <translation>Le joueur %1 a fait un %2 et est bloqué à %3.</translation>
        </message>
        <message>
            <source>Player %1 is blocked in on %2.</source>
            <translation>Le joueur %1 est bloqué à %2.</translation>
        </message>
        <message>
            <source>Player %1 took a coin on board at %2.</source>
            <translation>Le joueur %1 a embarqué une pièce à %2.</translation>
        </message>
        <message>
            <source>Player %1 took %2 coins on board at %3.</source>
            <translation>Le joueur %1 a embarqué %2 pièces à %3.</translation>
        </message>
        <message>
            <source>Player %1 stored a coin: %2 of 5.</source>
            <translation>Le joueur %1 a mis une pièce à l&apos;abri : %2 sur 5.</translation>
        </message>
        <message>
            <source>Player %1 stored %2 coins: %3 of 5.</source>
            <translation>Le joueur %1 a mis %2 pièces à l&apos;abri : %3 sur 5.</translation>
        </message>
        <message>
            <source>The pirate raided Player %1&apos;s ship: 1 coin back to its island.</source>
            <translation>Le pirate a pillé le navire du joueur %1 : 1 pièce retourne sur son île.</translation>
        </message>
        <message>
            <source>The pirate raided Player %1&apos;s ship: %2 coins back to their islands.</source>
            <translation>Le pirate a pillé le navire du joueur %1 : %2 pièces retournent sur leurs îles.</translation>
        </message>
        <message>
            <source>Player %1 won the match.</source>
            <translation>Le joueur %1 a gagné la partie.</translation>
        </message>
        <message>
            <source>A new match: you play Player %1.</source>
            <translation>Une nouvelle partie : vous jouez le joueur %1.</translation>
        </message>
        <message>
            <source>Your turn: roll the die.</source>
            <translation>À vous : lancez le dé.</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::CaptainsLogPanel</name>
            <message>
            <source>Captain&apos;s log</source>
            <translation>Journal de bord</translation>
        </message>
        <message>
            <source>Captain&apos;s &amp;log</source>
            <translation>&amp;Journal de bord</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::ReplayWindow</name>
            <message>
            <source>the Easy computer</source>
            <translation>l&apos;ordinateur facile</translation>
        </message>
        <message>
            <source>the Normal computer</source>
            <translation>l&apos;ordinateur normal</translation>
        </message>
        <message>
            <source>the Hard computer</source>
            <translation>l&apos;ordinateur difficile</translation>
        </message>
        <message>
            <source>Won against %1</source>
            <translation>Gagné contre %1</translation>
        </message>
        <message>
            <source>Lost against %1</source>
            <translation>Perdu contre %1</translation>
        </message>
        <message>
            <source>Given up against %1</source>
            <translation>Abandonné contre %1</translation>
        </message>
        <message>
            <source>Connection lost, against %1</source>
            <translation>Connexion perdue, contre %1</translation>
        </message>
        <message>
            <source>Replay: %1, %2</source>
            <translation>Rejouer : %1, %2</translation>
        </message>
        <message>
            <source>A replay: nothing is sent.</source>
            <translation>Une partie rejouée : rien n&apos;est envoyé.</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Étape</translation>
        </message>
        <message>
            <source>To the start (Home)</source>
            <translation>Au début (Origine)</translation>
        </message>
        <message>
            <source>One step back (Left)</source>
            <translation>Une étape en arrière (Gauche)</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>Lire ou mettre en pause (Espace)</translation>
        </message>
        <message>
            <source>One step forward (Right)</source>
            <translation>Une étape en avant (Droite)</translation>
        </message>
        <message>
            <source>To the end (End)</source>
            <translation>À la fin (Fin)</translation>
        </message>
        <message>
            <source>&amp;Pace:</source>
            <translation>&amp;Rythme :</translation>
        </message>
        <message>
            <source>as played</source>
            <translation>comme joué</translation>
        </message>
        <message>
            <source>%1 ×</source>
            <translation>%1 ×</translation>
        </message>
        <message>
            <source>Captain&apos;s log</source>
            <translation>Journal de bord</translation>
        </message>
        <message>
            <source>The coach: the costliest turns</source>
            <translation>L&apos;entraîneur : les tours les plus coûteux</translation>
        </message>
        <message>
            <source>Pick a turn to see it on the board with the better move.</source>
            <translation>Choisissez un tour pour le voir sur le plateau avec le meilleur coup.</translation>
        </message>
        <message>
            <source>&amp;Export...</source>
            <translation>E&amp;xporter...</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Étape %1 sur %2</translation>
        </message>
        <message>
            <source>Replay</source>
            <translation>Rejouer</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::HistoryModel</name>
            <message>
            <source>Won</source>
            <translation>Gagnée</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Perdue</translation>
        </message>
        <message>
            <source>Gave up</source>
            <translation>Abandonnée</translation>
        </message>
        <message>
            <source>Connection lost</source>
            <translation>Connexion perdue</translation>
        </message>
        <message>
            <source>Computer (Easy)</source>
            <translation>Ordinateur (Facile)</translation>
        </message>
        <message>
            <source>Computer (Normal)</source>
            <translation>Ordinateur (Moyen)</translation>
        </message>
        <message>
            <source>Computer (Hard)</source>
            <translation>Ordinateur (Difficile)</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Ordinateur</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Opponent</source>
            <translation>Adversaire</translation>
        </message>
        <message>
            <source>Result</source>
            <translation>Résultat</translation>
        </message>
        <message>
            <source>Turns</source>
            <translation>Tours</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Minutes</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::HistoryChart</name>
            <message>
            <source>Share of matches won</source>
            <translation>Part des parties gagnées</translation>
        </message>
        <message>
            <source>No matches to show.</source>
            <translation>Aucune partie à afficher.</translation>
        </message>
        <message>
            <source>%1 % of %2 matches won.</source>
            <translation>%1 % des %2 parties gagnées.</translation>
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
            <translation>Historique</translation>
        </message>
        <message>
            <source>Any opponent</source>
            <translation>Tout adversaire</translation>
        </message>
        <message>
            <source>All results</source>
            <translation>Tous les résultats</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Ouvrir</translation>
        </message>
        <message>
            <source>&amp;Export…</source>
            <translation>&amp;Exporter…</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Fermer</translation>
        </message>
        <message>
            <source>O&amp;pponent:</source>
            <translation>&amp;Adversaire :</translation>
        </message>
        <message>
            <source>&amp;Result:</source>
            <translation>&amp;Résultat :</translation>
        </message>
        <message>
            <source>&amp;Totals:</source>
            <translation>&amp;Totaux :</translation>
        </message>
        <message>
            <source>Matches</source>
            <translation>Parties</translation>
        </message>
        <message>
            <source>Every kept match, newest first. Enter or a double-click opens its replay.</source>
            <translation>Chaque partie gardée, la plus récente en premier. Entrée ou un double clic la rejoue.</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Totaux</translation>
        </message>
        <message>
            <source>Wins and losses against each opponent.</source>
            <translation>Victoires et défaites contre chaque adversaire.</translation>
        </message>
        <message>
            <source>Show only the matches against this opponent.</source>
            <translation>N&apos;afficher que les parties contre cet adversaire.</translation>
        </message>
        <message>
            <source>Show only the matches with this result.</source>
            <translation>N&apos;afficher que les parties ayant ce résultat.</translation>
        </message>
        <message>
            <source>Replay the chosen match.</source>
            <translation>Rejouer la partie choisie.</translation>
        </message>
        <message>
            <source>Save a copy of the chosen match file.</source>
            <translation>Enregistrer une copie du fichier de la partie choisie.</translation>
        </message>
        <message>
            <source>Close this window.</source>
            <translation>Fermer cette fenêtre.</translation>
        </message>
        <message>
            <source>Files that could not be read: %1</source>
            <translation>Fichiers illisibles : %1</translation>
        </message>
        <message>
            <source>Matches shown: %1</source>
            <translation>Parties affichées : %1</translation>
        </message>
        <message>
            <source>All matches</source>
            <translation>Toutes les parties</translation>
        </message>
</context>
    <context>
        <name>ExportMatch</name>
            <message>
            <source>Export match</source>
            <translation>Exporter la partie</translation>
        </message>
        <message>
            <source>Kestrabay matches (*%1)</source>
            <translation>Parties Kestrabay (*%1)</translation>
        </message>
        <message>
            <source>The match could not be read from %1: %2</source>
            <translation>La partie n&apos;a pas pu être lue depuis %1 : %2</translation>
        </message>
        <message>
            <source>The match could not be saved as %1: %2</source>
            <translation>La partie n&apos;a pas pu être enregistrée sous %1 : %2</translation>
        </message>
        <message>
            <source>it is too large.</source>
            <translation>il est trop gros.</translation>
        </message>
</context>
</TS>
