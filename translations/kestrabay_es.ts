<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>Boxes</name>
        <message>
            <source>Rules, Regulations, and what have you...</source>
            <translation>Reglas, normas y demás zarandajas...</translation>
        </message>
        <message>
            <source>What an amazing human being!</source>
            <translation>¡Qué ser humano tan asombroso!</translation>
        </message>
        <message>
            <source>Monetary support!</source>
            <translation>¡Unos doblones por una buena causa!</translation>
        </message>
        <message>
            <source>Leaving so soon?</source>
            <translation>¿Ya levas anclas?</translation>
        </message>
        <message>
            <source>You need to establish a network connection before you can play Kestrabay.  The person who will be hosting the game needs to click the Listen button.  Once they are in listening mode an opponent may click the Connect button to establish a network connection.  The game will automatically start when a connection is made.  You can find your own IP address by going to the Start menu in Windows and choose the run option.  When the Run window appears type 'command' without the ' marks then push enter.  When the DOS window appears type 'ipconfig', once again without the ' marks, and push enter to see your IP address information.  Alternatively you can go to a webpage such as whatismyipaddress.com or www.whatismyip.com to see your internet IP address.  Please note that if you are playing on a LAN those webpage will not work.  You will then need to give that IP address information to your friend either through e-mail, internet relay chat, or through a program such as AIM, ICQ, or MSN Messenger.</source>
            <translation>Necesitas una conexión de red antes de poder jugar a Kestrabay.  Quien organice la partida debe pulsar el botón Escuchar.  Cuando esté escuchando, su rival puede pulsar el botón Conectar para establecer la conexión.  La partida empieza sola en cuanto hay conexión.  Para averiguar tu propia dirección IP en Windows, abre el menú Inicio y elige la opción Ejecutar.  Cuando aparezca la ventana Ejecutar, escribe 'command' sin las ' y pulsa Intro.  Cuando aparezca la ventana de DOS, escribe 'ipconfig', otra vez sin las ', y pulsa Intro para ver tu dirección IP.  También puedes visitar una página como whatismyipaddress.com o www.whatismyip.com para ver tu dirección IP de Internet.  Ojo: si jugáis en una red local, esas páginas no te servirán.  Después tendrás que darle esa dirección IP a tu amigo, por correo electrónico, por IRC o con un programa como AIM, ICQ o MSN Messenger.</translation>
        </message>
        <message>
            <source>Click the dice in the top right corner when its your turn.  Move anywhere from 0 spaces up to the amount you rolled.  If you roll the skull you can move the pirate up to 3 spaces to either steal your opponents coins, block your opponent from going to an island, or block your opponent from leaving an island.  Your goal is to make your way to each island and pick up the coins then return them to your hideaway on Saseno.  You can return to Saseno as often as you would like to store any coins that are currently in your possession.  If the pirate moves to your space and you have coins in your possession, then the pirate takes your coins and they are returned to the island(s) where you got them.  If the pirate blocks the path into an island nobody can move to or from that island until the pirate moves first!</source>
            <translation>Pulsa el dado de la esquina superior derecha cuando sea tu turno.  Avanza desde 0 casillas hasta el número que hayas sacado.  Si sacas la calavera, puedes mover al pirata hasta 3 casillas para robarle las monedas a tu rival, impedirle llegar a una isla o impedirle salir de ella.  Tu objetivo es navegar hasta cada isla, recoger las monedas y llevarlas a tu escondite de Saseno.  Puedes volver a Saseno tantas veces como quieras para guardar las monedas que lleves encima.  Si el pirata llega a tu casilla y llevas monedas, el pirata te las quita y vuelven a la isla o islas de donde las sacaste.  Si el pirata bloquea el paso a una isla, ¡nadie puede entrar ni salir de esa isla hasta que el pirata se mueva!</translation>
        </message>
        <message>
            <source>Written by Thistlewick.

If you find bugs please e-mail a description of what went wrong to bugs@kestrabay.example.org</source>
            <translation>Escrito por Thistlewick.

Si encuentras errores, envía por correo electrónico una descripción de lo que falló a bugs@kestrabay.example.org</translation>
        </message>
        <message>
            <source>Kestrabay is free and will stay free.  If you enjoy it, please think about giving a little money to medical research.  Scientists are working on better treatments and cures for cancer, heart disease, Alzheimer's, diabetes and many rare illnesses, and much of that work is paid for by donations.  To find a place to give, go to www.charitynavigator.org and search for "medical research": you will get a list of rated charities to choose from.  Even a small gift makes a difference.  Thank you very much for your support!</source>
            <translation>Kestrabay es gratis y lo seguirá siendo.  Si te gusta, piensa en donar un poco de dinero a la investigación médica.  Hay científicos trabajando en mejores tratamientos y curas contra el cáncer, las enfermedades del corazón, el alzhéimer, la diabetes y muchas enfermedades raras, y buena parte de ese trabajo se paga con donativos.  Para encontrar dónde donar, visita www.charitynavigator.org y busca "medical research": obtendrás una lista de organizaciones valoradas entre las que elegir.  Hasta un pequeño donativo marca la diferencia.  ¡Muchas gracias por tu apoyo!</translation>
        </message>
        <message>
            <source>Thanks for playing Kestrabay!  Are you sure you want to quit?</source>
            <translation>¡Gracias por jugar a Kestrabay!  ¿Seguro que quieres abandonar el barco?</translation>
        </message>
        <message>
            <source>Finding each other: %1 in the first window lists this computer's addresses to give a friend, with a link to copy, and the games waiting on your network: double-click one to join it.  While you host, Kestrabay asks the router to forward the port and says in one line how that went.</source>
            <translation>Encontrarse: «%1» en la primera ventana muestra las direcciones de este ordenador para dar a un amigo, con un enlace para copiar, y las partidas que esperan en tu red: haz doble clic en una para unirte.  Mientras eres el anfitrión, Kestrabay pide al router que redirija el puerto y dice en una línea cómo ha ido.</translation>
        </message>
        <message>
            <source>No friend at hand: %1 in the first window starts a match against the computer, as fierce a captain as you choose.  No network is needed.</source>
            <translation>Sin un amigo a mano: «%1» en la primera ventana empieza una partida contra el ordenador, con un capitán tan fiero como elijas.  No hace falta red.</translation>
        </message>
        <message>
            <source>The keyboard: Ctrl+R rolls the die when it is yours.  After a roll by key, Tab and the arrow keys go from one space you may move to to the next, and Space or Enter moves there.  In the first window, Enter in the address or the port box connects.</source>
            <translation>El teclado: Ctrl+R tira el dado cuando es tu turno.  Tras una tirada con el teclado, Tab y las flechas van de una casilla a la que puedes moverte a la siguiente, y Espacio o Intro te mueve allí.  En la primera ventana, Intro en el cuadro de la dirección o del puerto conecta.</translation>
        </message>
        <message>
            <source>Invitations: a link kestrabay://ADDRESS:PORT, clicked or given on the command line, joins that game at once.  kestrabay --help lists the other options.</source>
            <translation>Invitaciones: un enlace kestrabay://DIRECCIÓN:PUERTO, pulsado o dado en la línea de órdenes, se une a esa partida enseguida.  kestrabay --help muestra las demás opciones.</translation>
        </message>
        <message>
            <source>Kestrabay remembers the last address and port, and offers the addresses you joined as you type.  %1 in this menu turns the sounds off and on.</source>
            <translation>Kestrabay recuerda la última dirección y el último puerto, y te ofrece mientras escribes las direcciones a las que te uniste.  «%1» en este menú apaga y enciende los sonidos.</translation>
        </message>
        <message>
            <source>A short guide</source>
            <translation>Una guía breve</translation>
        </message>
        <message>
            <source>Invitation link</source>
            <translation>Enlace de invitación</translation>
        </message>
        <message>
            <source>This invitation link cannot be followed:</source>
            <translation>Kestrabay no puede seguir este enlace de invitación:</translation>
        </message>
        <message>
            <source>An invitation link reads kestrabay://ADDRESS:PORT, for example kestrabay://192.168.0.100:1981.</source>
            <translation>Un enlace de invitación se escribe kestrabay://DIRECCIÓN:PUERTO, por ejemplo kestrabay://192.168.0.100:1981.</translation>
        </message>
    </context>
    <context>
        <name>MatchTexts</name>
        <message>
            <source>Lookout!</source>
            <translation>¡Ojo avizor!</translation>
        </message>
        <message>
            <source>You cannot visit Malvinas because the Pirate is blocking the entrance!</source>
            <translation>¡No puedes atracar en Malvinas porque el pirata bloquea la entrada!</translation>
        </message>
        <message>
            <source>Crikey!</source>
            <translation>¡Caramba!</translation>
        </message>
        <message>
            <source>You cannot visit Orcades because the Pirate is blocking the entrance!</source>
            <translation>¡No puedes atracar en Orcades porque el pirata bloquea la entrada!</translation>
        </message>
        <message>
            <source>Yikes!</source>
            <translation>¡Recórcholis!</translation>
        </message>
        <message>
            <source>You cannot visit Pamodus because the Pirate is blocking the entrance!</source>
            <translation>¡No puedes atracar en Pamodus porque el pirata bloquea la entrada!</translation>
        </message>
        <message>
            <source>Scalliwag!</source>
            <translation>¡Bribón!</translation>
        </message>
        <message>
            <source>You cannot return to Saseno because the Pirate is blocking the entrance!</source>
            <translation>¡No puedes volver a Saseno porque el pirata bloquea la entrada!</translation>
        </message>
        <message>
            <source>Argggg!</source>
            <translation>¡Arrrgh!</translation>
        </message>
        <message>
            <source>You cannot visit Botella because the Pirate is blocking the entrance!</source>
            <translation>¡No puedes atracar en Botella porque el pirata bloquea la entrada!</translation>
        </message>
        <message>
            <source>Blimey!</source>
            <translation>¡Cáspita!</translation>
        </message>
        <message>
            <source>You cannot visit Lisianski because the Pirate is blocking the entrance!</source>
            <translation>¡No puedes atracar en Lisianski porque el pirata bloquea la entrada!</translation>
        </message>
        <message>
            <source>You're psychotic for sure!</source>
            <translation>¡Tú sí que has perdido el norte!</translation>
        </message>
        <message>
            <source>It is NOT a good idea to attack the pirate!  Infact I refuse to let you commit such a masocistic act!</source>
            <translation>¡Atacar al pirata NO es buena idea!  ¡De hecho, me niego a dejarte cometer semejante acto masoquista!</translation>
        </message>
        <message>
            <source>Are you completely looney?  </source>
            <translation>¿Estás completamente chiflado?  </translation>
        </message>
        <message>
            <source>Please wait while the game initializes</source>
            <translation>Espera mientras la partida suelta amarras</translation>
        </message>
        <message>
            <source>It's player %1's turn.  Please roll the dice.</source>
            <translation>Le toca al jugador %1.  Tira el dado, por favor.</translation>
        </message>
        <message>
            <source>It's player %1's turn.  Roll the dice.</source>
            <translation>Le toca al jugador %1.  Tira el dado.</translation>
        </message>
        <message>
            <source>Player %1 rolled the skull.  Move the pirate up to 3 spaces!</source>
            <translation>El jugador %1 ha sacado la calavera.  ¡Mueve al pirata hasta 3 casillas!</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2</source>
            <translation>El jugador %1 ha sacado un %2</translation>
        </message>
        <message>
            <source>You are blocked in by the pirate.  You are stuck until the pirate moves!</source>
            <translation>El pirata te tiene cercado.  ¡No te puedes mover hasta que el pirata se mueva!</translation>
        </message>
        <message>
            <source>Player %1 is blocked in by the pirate.  Roll the dice.</source>
            <translation>El pirata tiene cercado al jugador %1.  Tira el dado.</translation>
        </message>
        <message>
            <source>Opponent rolled the skull.  They can move the pirate up to 3 spaces!</source>
            <translation>Tu rival ha sacado la calavera.  ¡Puede mover al pirata hasta 3 casillas!</translation>
        </message>
        <message>
            <source>Opponent rolled a %1</source>
            <translation>Tu rival ha sacado un %1</translation>
        </message>
    </context>
    <context>
        <name>PeerCallouts</name>
        <message>
            <source>open water %1</source>
            <translation>la casilla de agua %1</translation>
        </message>
        <message>
            <source>the skull</source>
            <translation>la calavera</translation>
        </message>
        <message>
            <source>a %1</source>
            <translation>un %1</translation>
        </message>
        <message>
            <source>Foul play! Player %1 rolled the die out of turn.</source>
            <translation>¡Juego sucio! El jugador %1 tiró el dado fuera de su turno.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 rolled a face no die has.</source>
            <translation>¡Juego sucio! El jugador %1 sacó una cara que ningún dado tiene.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 made a move without rolling the die.</source>
            <translation>¡Juego sucio! El jugador %1 movió sin tirar el dado.</translation>
        </message>
        <message>
            <source>Foul play! Player %1's ship sailed from %2 to %3 on %4.</source>
            <translation>¡Juego sucio! El barco del jugador %1 navegó de %2 a %3 con %4.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 sailed the pirate from %2 to %3 on %4.</source>
            <translation>¡Juego sucio! El jugador %1 llevó al pirata de %2 a %3 con %4.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 moved your ship from %2 to %3.</source>
            <translation>¡Juego sucio! El jugador %1 movió tu barco de %2 a %3.</translation>
        </message>
        <message>
            <source>Foul play! Player %1's coins do not add up after that move.</source>
            <translation>¡Juego sucio! Las monedas del jugador %1 no cuadran tras ese movimiento.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 kept the turn after moving.</source>
            <translation>¡Juego sucio! El jugador %1 se quedó con el turno tras mover.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 claims the pirate shut them in, but the way is clear.</source>
            <translation>¡Juego sucio! El jugador %1 dice que el pirata lo ha encerrado, pero el paso está libre.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 claims victory without a fifth coin to store: the match sails on.</source>
            <translation>¡Juego sucio! El jugador %1 canta victoria sin una quinta moneda que guardar: la partida sigue navegando.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 left a ship on the pirate&apos;s space with its coins: the raid is made here.</source>
            <translation>¡Juego sucio! El jugador %1 dejó un barco con sus monedas en la casilla del pirata: el saqueo se hace aquí.</translation>
        </message>
        <message>
            <source>Foul play! Player %1 asked for a rematch in the middle of the match.</source>
            <translation>¡Juego sucio! El jugador %1 pidió la revancha en mitad de la partida.</translation>
        </message>
        <message>
            <source>Player %1 rolled again: the first roll was most likely words in a chat line.</source>
            <translation>El jugador %1 volvió a tirar: la primera tirada seguramente eran palabras de una línea de chat.</translation>
        </message>
        <message>
            <source>Player %1 played on before both rematch requests crossed: that does not count.</source>
            <translation>El jugador %1 siguió jugando antes de que se cruzaran las dos peticiones de revancha: eso no cuenta.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::link::PeerLink</name>
        <message>
            <source>Nobody answered within %1 seconds.</source>
            <translation>Nadie respondió en %1 segundos.</translation>
        </message>
        <message>
            <source>Port %1 is already in use by another program.</source>
            <translation>Otro programa ya está usando el puerto %1.</translation>
        </message>
        <message>
            <source>That address could not be found.</source>
            <translation>No se encontró esa dirección.</translation>
        </message>
        <message>
            <source>The other computer refused the connection: is it listening on that port?</source>
            <translation>El otro ordenador rechazó la conexión: ¿está escuchando en ese puerto?</translation>
        </message>
        <message>
            <source>The network cannot reach that address.</source>
            <translation>La red no llega a esa dirección.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::net</name>
        <message>
            <source>No LAN game list: the Avahi service is not running.</source>
            <translation>No hay lista de partidas en la red local: el servicio Avahi no está en marcha.</translation>
        </message>
        <message>
            <source>No LAN game list: %1.</source>
            <translation>No hay lista de partidas en la red local: %1.</translation>
        </message>
        <message>
            <source>Join my Kestrabay game: %1 (address %2, port %3)</source>
            <translation>Únete a mi partida de Kestrabay: %1 (dirección %2, puerto %3)</translation>
        </message>
        <message>
            <source>Port %1 forwarded by the router (%2): friends on the internet join at %3.</source>
            <translation>El router redirige el puerto %1 (%2): los amigos de Internet se unen por %3.</translation>
        </message>
        <message>
            <source>Port %1 not forwarded: no router answered.</source>
            <translation>Puerto %1 sin redirigir: ningún router respondió.</translation>
        </message>
        <message>
            <source>Port %1 not forwarded: the router refused (%2: %3).</source>
            <translation>Puerto %1 sin redirigir: el router se negó (%2: %3).</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::seat::ComputerPlayer</name>
        <message>
            <source>Ahoy, matey!  Hoist yer sails, the booty won't wait.</source>
            <translation>¡Ahoy, grumete!  Iza las velas, que el botín no espera.</translation>
        </message>
        <message>
            <source>Har har!  Yer coins be back on their island, landlubber!</source>
            <translation>¡Ja, ja!  ¡Tus monedas vuelven a su isla, marinero de agua dulce!</translation>
        </message>
        <message>
            <source>Blast ye, ye barnacle!  Me coins!</source>
            <translation>¡Maldito percebe!  ¡Mis monedas!</translation>
        </message>
        <message>
            <source>Heave ho, the last coin comes home!  The booty be mine!</source>
            <translation>¡Arriba, la última moneda llega a casa!  ¡El botín es mío!</translation>
        </message>
        <message>
            <source>Less jawin', more sailin'!</source>
            <translation>¡Menos cháchara y más navegar!</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::Attention</name>
        <message>
            <source>&amp;Sound</source>
            <translation>&amp;Sonido</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::BoardWindow</name>
        <message>
            <source>written by Thistlewick</source>
            <translation>escrito por Thistlewick</translation>
        </message>
        <message>
            <source>Enemy's booty</source>
            <translation>Botín rival</translation>
        </message>
        <message>
            <source>Coins stored on Saseno</source>
            <translation>Monedas en Saseno</translation>
        </message>
        <message>
            <source>Coins in your possession</source>
            <translation>Monedas a bordo</translation>
        </message>
        <message>
            <source>Player 1</source>
            <translation>Jugador 1</translation>
        </message>
        <message>
            <source>Player 2</source>
            <translation>Jugador 2</translation>
        </message>
        <message>
            <source>Pirate</source>
            <translation>Pirata</translation>
        </message>
        <message>
            <source>This is you</source>
            <translation>Este eres tú</translation>
        </message>
        <message>
            <source>Player</source>
            <translation>Jugador</translation>
        </message>
        <message>
            <source>Please wait while the game initializes</source>
            <translation>Espera mientras la partida suelta amarras</translation>
        </message>
        <message>
            <source>Click to roll dice</source>
            <translation>Pulsa para tirar el dado</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>A&amp;cerca de</translation>
        </message>
        <message>
            <source>How To Play</source>
            <translation>Cómo jugar</translation>
        </message>
        <message>
            <source>&amp;Donate!!!</source>
            <translation>¡&amp;Donar!!!</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Guide...</source>
            <translation>&amp;Guía...</translation>
        </message>
        <message>
            <source>your ship</source>
            <translation>tu barco</translation>
        </message>
        <message>
            <source>Die</source>
            <translation>Dado</translation>
        </message>
        <message>
            <source>Chat message</source>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Type a line for your opponent and press Enter to send it.</source>
            <translation>Escribe una línea a tu rival y pulsa Intro para mandársela.</translation>
        </message>
        <message>
            <source>Chat transcript</source>
            <translation>Cuaderno de mensajes</translation>
        </message>
        <message>
            <source>Every line you and your opponent wrote in this match.</source>
            <translation>Cada línea que tú y tu rival habéis escrito en esta partida.</translation>
        </message>
        <message>
            <source>%1, island, space %2</source>
            <translation>%1, isla, casilla %2</translation>
        </message>
        <message>
            <source>Sea, space %1</source>
            <translation>Mar abierto, casilla %1</translation>
        </message>
        <message>
            <source>Your turn: press Space, Enter or Ctrl+R to roll.</source>
            <translation>Te toca, grumete: Espacio, Intro o Ctrl+R para echar los dados.</translation>
        </message>
        <message>
            <source>Not your turn: the die cannot be rolled now.</source>
            <translation>No es tu turno: quietas las manos, nada de dados.</translation>
        </message>
        <message>
            <source>Player 1's ship is here.</source>
            <translation>Aquí fondea el barco del jugador 1.</translation>
        </message>
        <message>
            <source>Player 2's ship is here.</source>
            <translation>Aquí fondea el barco del jugador 2.</translation>
        </message>
        <message>
            <source>The pirate is here.</source>
            <translation>Aquí acecha el pirata.</translation>
        </message>
        <message>
            <source>Offered: press Space or Enter to move here.</source>
            <translation>A tu alcance: Espacio o Intro para poner rumbo aquí.</translation>
        </message>
        <message>
            <source>Not offered now.</source>
            <translation>Fuera de alcance por ahora.</translation>
        </message>
            <message>
            <source>Your turn</source>
            <translation>Tu turno</translation>
        </message>
        <message>
            <source>The computer&apos;s turn</source>
            <translation>Turno del ordenador</translation>
        </message>
        <message>
            <source>Player %1&apos;s turn</source>
            <translation>Turno del jugador %1</translation>
        </message>
        <message>
            <source>Your ship is shut in by the pirate: your turn passed.</source>
            <translation>El pirata tiene encerrado tu barco: has perdido el turno.</translation>
        </message>
        <message>
            <source>The computer&apos;s ship is shut in by the pirate: its turn passed.</source>
            <translation>El pirata tiene encerrado el barco del ordenador: ha perdido el turno.</translation>
        </message>
        <message>
            <source>Player %1&apos;s ship is shut in by the pirate: the turn passed.</source>
            <translation>El pirata tiene encerrado el barco del jugador %1: ha perdido el turno.</translation>
        </message>
        <message>
            <source>The computer&apos;s ship stayed where it was.</source>
            <translation>El barco del ordenador se quedó donde estaba.</translation>
        </message>
        <message>
            <source>Player %1&apos;s ship stayed where it was.</source>
            <translation>El barco del jugador %1 se quedó donde estaba.</translation>
        </message>
        <message>
            <source>Offered, but the pirate bars the way: a move here is refused.</source>
            <translation>Ofrecido, pero el pirata cierra el paso: no se permite mover aquí.</translation>
        </message>
        <message>
            <source>&amp;Give up</source>
            <translation>&amp;Rendirse</translation>
        </message>
        <message>
            <source>Stop waiting: the match ends</source>
            <translation>Dejar de esperar: la partida termina</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::CoachGauge</name>
        <message>
            <source>Chance to win</source>
            <translation>Probabilidad de ganar</translation>
        </message>
        <message>
            <source>Player %1: %2 %</source>
            <translation>Jugador %1: %2 %</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::Coaching</name>
        <message>
            <source>&amp;Coach</source>
            <translation>&amp;Entrenador</translation>
        </message>
        <message>
            <source>pirate %1 → %2</source>
            <translation>pirata %1 → %2</translation>
        </message>
        <message>
            <source>ship %1 → %2</source>
            <translation>barco %1 → %2</translation>
        </message>
        <message>
            <source>The coach</source>
            <translation>El entrenador</translation>
        </message>
        <message>
            <source>No turn cost you as much as 1 % of your chance to win. Well sailed!</source>
            <translation>Ningún turno te costó ni un 1 % de tu probabilidad de ganar. ¡Bien navegado!</translation>
        </message>
        <message>
            <source>The turns that cost you the most chance to win:</source>
            <translation>Los turnos que más probabilidad de ganar te costaron:</translation>
        </message>
        <message>
            <source>the skull</source>
            <translation>la calavera</translation>
        </message>
        <message>
            <source>Turn %1, you rolled %2: %3 (%4 % to win); best was %5 (%6 %).</source>
            <translation>Turno %1, sacaste %2: %3 (%4 % de ganar); lo mejor era %5 (%6 %).</translation>
        </message>
        <message>
            <source>C&amp;oach...</source>
            <translation>&amp;Entrenador...</translation>
        </message>
        <message>
            <source>The turns of this match that cost you the most chance to win.</source>
            <translation>Los turnos de esta partida que más probabilidad de ganar te costaron.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::ComputerDialog</name>
        <message>
            <source>Play the computer</source>
            <translation>Jugar contra el ordenador</translation>
        </message>
        <message>
            <source>How fierce a captain?</source>
            <translation>¿Cuán fiero es el capitán?</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>Fácil</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Medio</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>Difícil</translation>
        </message>
        <message>
            <source>Who rolls first?</source>
            <translation>¿Quién tira primero?</translation>
        </message>
        <message>
            <source>&amp;Me</source>
            <translation>&amp;Yo</translation>
        </message>
        <message>
            <source>&amp;The computer</source>
            <translation>&amp;El ordenador</translation>
        </message>
        <message>
            <source>The &amp;die decides</source>
            <translation>Que decida el &amp;dado</translation>
        </message>
        <message>
            <source>&amp;Set sail!</source>
            <translation>¡&amp;Zarpar!</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Easy, Normal or Hard: how well the computer plays.</source>
            <translation>Fácil, Medio o Difícil: lo astuto que navega el ordenador.</translation>
        </message>
        <message>
            <source>Start the match against the computer.</source>
            <translation>Zarpar contra el ordenador.</translation>
        </message>
        <message>
            <source>Close this window without starting a match.</source>
            <translation>Cerrar esta ventana sin hacerse a la mar.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::ConnectionWindow</name>
        <message>
            <source>IP of your friend:</source>
            <translation>IP de tu amigo:</translation>
        </message>
        <message>
            <source>(ex: 192.168.0.100)</source>
            <translation>(p. ej.: 192.168.0.100)</translation>
        </message>
        <message>
            <source>Port to use for TCP data:</source>
            <translation>Puerto TCP a usar:</translation>
        </message>
        <message>
            <source>(default should be fine)</source>
            <translation>(el de serie sirve)</translation>
        </message>
        <message>
            <source>No connection exists</source>
            <translation>No hay conexión</translation>
        </message>
        <message>
            <source>Click the Help button if you do not know how to find your IP address.</source>
            <translation>Pulsa Ayuda si no sabes cómo encontrar tu dirección IP.</translation>
        </message>
        <message>
            <source>&amp;Connect</source>
            <translation>&amp;Conectar</translation>
        </message>
        <message>
            <source>Another computer must be listening before you can connect!</source>
            <translation>¡Otro ordenador tiene que estar escuchando para que puedas conectarte!</translation>
        </message>
        <message>
            <source>&amp;Listen...</source>
            <translation>&amp;Escuchar...</translation>
        </message>
        <message>
            <source>Click here if you want to host a game</source>
            <translation>Pulsa aquí si quieres organizar una partida</translation>
        </message>
        <message>
            <source>&amp;Help!</source>
            <translation>¡&amp;Ayuda!</translation>
        </message>
        <message>
            <source>Click here for information about how to establish a network connection</source>
            <translation>Pulsa aquí para saber cómo establecer una conexión de red</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Click here to leave Kestrabay</source>
            <translation>Pulsa aquí para salir de Kestrabay</translation>
        </message>
        <message>
            <source>How to &amp;play</source>
            <translation>Cómo &amp;jugar</translation>
        </message>
        <message>
            <source>Information on the rules of the game.</source>
            <translation>Las reglas del juego.</translation>
        </message>
        <message>
            <source>&amp;Find...</source>
            <translation>&amp;Buscar...</translation>
        </message>
        <message>
            <source>Your address to give a friend, and the games waiting on your network</source>
            <translation>Tu dirección para dársela a un compañero, y las partidas fondeadas en tu red</translation>
        </message>
        <message>
            <source>Connection status</source>
            <translation>Estado de la conexión</translation>
        </message>
        <message>
            <source>C&amp;omputer...</source>
            <translation>&amp;Ordenador...</translation>
        </message>
        <message>
            <source>No friend at hand?  Play against the computer.</source>
            <translation>¿Ningún amigo a mano?  Juega contra el ordenador.</translation>
        </message>
            <message>
            <source>&amp;Stop</source>
            <translation>&amp;Detener</translation>
        </message>
        <message>
            <source>Stop waiting and go back to the start (Esc)</source>
            <translation>Dejar de esperar y volver al principio (Esc)</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::DefeatWindow</name>
        <message>
            <source>You lost?  Hahahahahhahaha!</source>
            <translation>¿Perdiste?  ¡Jajajajajjajaja!</translation>
        </message>
        <message>
            <source>Congratulations!  You are one pathetic loser!</source>
            <translation>¡Bravo!  ¡Menudo marinero de agua dulce!</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::FindingPanel</name>
        <message>
            <source>Finding each other</source>
            <translation>Encontrarse</translation>
        </message>
        <message>
            <source>Your address, to give a friend:</source>
            <translation>Tu dirección, para dársela a un compañero:</translation>
        </message>
        <message>
            <source>Copy &amp;invitation</source>
            <translation>Copiar &amp;invitación</translation>
        </message>
        <message>
            <source>Puts a link to this game and the address and port on the clipboard, ready to paste into a message to your friend.</source>
            <translation>Pone en el portapapeles un enlace a esta partida con la dirección y el puerto, listo para enviárselo a tu compañero.</translation>
        </message>
        <message>
            <source>Games waiting on your network:</source>
            <translation>Partidas fondeadas en tu red:</translation>
        </message>
        <message>
            <source>Double-click a game to join it.</source>
            <translation>Haz doble clic en una partida para subir a bordo.</translation>
        </message>
        <message>
            <source>Asking the router to forward port %1...</source>
            <translation>Pidiendo al router que redirija el puerto %1...</translation>
        </message>
        <message>
            <source>(internet)</source>
            <translation>(internet)</translation>
        </message>
        <message>
            <source>No network: only a game on this computer can be joined.</source>
            <translation>Ni rastro de red: solo se puede jugar con este ordenador.</translation>
        </message>
        <message>
            <source>The LAN game list is turned off.</source>
            <translation>La lista de partidas de la red local está apagada.</translation>
        </message>
        <message>
            <source>Double-click a game, or press Enter on it, to join it.</source>
            <translation>Haz doble clic en una partida, o pulsa Intro, para subir a bordo.</translation>
        </message>
            <message>
            <source>Copied.</source>
            <translation>Copiada.</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::GameOverWindow</name>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>&amp;Rematch</source>
            <translation>&amp;Revancha</translation>
        </message>
        <message>
            <source>Leave Kestrabay.</source>
            <translation>Abandonar Kestrabay.</translation>
        </message>
        <message>
            <source>Play again with the same opponent; whoever asks starts as player 1.</source>
            <translation>Otra partida contra el mismo rival; quien la pide zarpa como jugador 1.</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::ui::Session</name>
        <message>
            <source>No connection exists</source>
            <translation>No hay conexión</translation>
        </message>
        <message>
            <source>Attempting to make a connection</source>
            <translation>Intentando conectar</translation>
        </message>
        <message>
            <source>Waiting for a connection</source>
            <translation>Esperando una conexión</translation>
        </message>
        <message>
            <source>Connected!</source>
            <translation>¡Conectado!</translation>
        </message>
        <message>
            <source>Connected.</source>
            <translation>Conectado.</translation>
        </message>
        <message>
            <source>Shiver me Timbers!</source>
            <translation>¡Rayos y centellas!</translation>
        </message>
        <message>
            <source>The port must be a whole number from 1 to 65535.</source>
            <translation>El puerto debe ser un número entero del 1 al 65535.</translation>
        </message>
        <message>
            <source>Please fill in the IP of your friend and the port you want to connect to.</source>
            <translation>Escribe la IP de tu amigo y el puerto al que quieres conectarte.</translation>
        </message>
        <message>
            <source>Good Blimey!</source>
            <translation>¡Por todos los mares!</translation>
        </message>
        <message>
            <source>Please fill in the port you will listen on.</source>
            <translation>Escribe el puerto en el que vas a escuchar.</translation>
        </message>
        <message>
            <source>Cannot listen for a friend: %1  Try another port.</source>
            <translation>No se puede esperar a un amigo: %1  Prueba con otro puerto.</translation>
        </message>
        <message>
            <source>No connection could be made.  %1</source>
            <translation>No se pudo establecer la conexión.  %1</translation>
        </message>
        <message>
            <source>Abandon ship!</source>
            <translation>¡Abandonen el barco!</translation>
        </message>
        <message>
            <source>Your opponent is gone: the connection was lost.  Set up a new game to play again.</source>
            <translation>Tu rival se ha esfumado: se perdió la conexión.  Prepara una partida nueva para volver a jugar.</translation>
        </message>
            <message>
            <source>Turned away a connection that was not a game.</source>
            <translation>Se rechazó una conexión que no era una partida.</translation>
        </message>
        <message>
            <source>Easy</source>
            <translation>fácil</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>normal</translation>
        </message>
        <message>
            <source>Hard</source>
            <translation>difícil</translation>
        </message>
        <message>
            <source>A match under way</source>
            <translation>Una partida en curso</translation>
        </message>
        <message>
            <source>Continue your match against the %1 computer, %2 coins to %3?</source>
            <translation>¿Seguir tu partida contra el ordenador %1, %2 monedas a %3?</translation>
        </message>
        <message>
            <source>A kept match could not be read and was set aside.</source>
            <translation>Una partida guardada no se pudo leer y se apartó.</translation>
        </message>
        <message>
            <source>&amp;History...</source>
            <translation>&amp;Historial...</translation>
        </message>
        <message>
            <source>Connection lost. Waiting for player %1 to come back: %2:%3</source>
            <translation>Conexión perdida. Esperando a que vuelva el jugador %1: %2:%3</translation>
        </message>
        <message>
            <source>the player who joined you</source>
            <translation>el jugador que se unió a ti</translation>
        </message>
        <message>
            <source>%1 port %2</source>
            <translation>%1 puerto %2</translation>
        </message>
        <message>
            <source>Continue your match with %1, %2 coins to %3?  Both of you must choose to continue.</source>
            <translation>¿Continuar tu partida con %1, %2 monedas a %3?  Los dos debéis elegir continuar.</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::VictoryWindow</name>
        <message>
            <source>You won!</source>
            <translation>¡Has ganado!</translation>
        </message>
        <message>
            <source>Congratulations</source>
            <translation>Enhorabuena</translation>
        </message>
        <message>
            <source>player</source>
            <translation>pirata</translation>
        </message>
        <message>
            <source>you won!</source>
            <translation>¡gana!</translation>
        </message>
    </context>
    <context>
        <name>kestrabay::record</name>
        <message>
            <source>%1 cannot be opened.</source>
            <translation>No se puede abrir %1.</translation>
        </message>
        <message>
            <source>%1 is too large for a match file.</source>
            <translation>%1 es demasiado grande para un archivo de partida.</translation>
        </message>
        <message>
            <source>%1 is not a Kestrabay match file.</source>
            <translation>%1 no es un archivo de partida de Kestrabay.</translation>
        </message>
        <message>
            <source>%1 was written by a newer Kestrabay: update the game to open it.</source>
            <translation>%1 viene de una versión más reciente de Kestrabay: actualiza el juego para abrirlo.</translation>
        </message>
        <message>
            <source>%1 is damaged: line %2 of its header is wrong.</source>
            <translation>%1 está dañado: la línea %2 de su cabecera es incorrecta.</translation>
        </message>
        <message>
            <source>%1 is damaged: line %2 cannot be read.</source>
            <translation>%1 está dañado: la línea %2 no se puede leer.</translation>
        </message>
        <message>
            <source>%1 is cut short: it breaks off at line %2.</source>
            <translation>%1 está incompleto: se corta en la línea %2.</translation>
        </message>
        <message>
            <source>%1 is damaged: the match does not replay at line %2.</source>
            <translation>%1 está dañado: la partida no se puede reproducir en la línea %2.</translation>
        </message>
        <message>
            <source>%1 replays: %2 turns, %3 steps.</source>
            <translation>%1 se puede reproducir: %2 turnos, %3 pasos.</translation>
        </message>
    </context>
    <context>
        <name>CaptainsLog</name>
            <message>
            <source>Player %1 rolled the skull.</source>
            <translation>El jugador %1 sacó la calavera.</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2.</source>
            <translation>El jugador %1 sacó un %2.</translation>
        </message>
        <message>
            <source>Player %1 rolls first.</source>
            <translation>El jugador %1 tira primero.</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2 and stayed at %3.</source>
            <translation>El jugador %1 sacó un %2 y se quedó en %3.</translation>
        </message>
        <message>
            <source>Player %1 stayed at %2.</source>
            <translation>El jugador %1 se quedó en %2.</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2 and sailed from %3 to %4.</source>
            <translation>El jugador %1 sacó un %2 y navegó de %3 a %4.</translation>
        </message>
        <message>
            <source>Player %1 sailed from %2 to %3.</source>
            <translation>El jugador %1 navegó de %2 a %3.</translation>
        </message>
        <message>
            <source>Player %1 rolled the skull and left the pirate at %2.</source>
            <translation>El jugador %1 sacó la calavera y dejó al pirata en %2.</translation>
        </message>
        <message>
            <source>Player %1 rolled the skull and sailed the pirate from %2 to %3.</source>
            <translation>El jugador %1 sacó la calavera y llevó al pirata de %2 a %3.</translation>
        </message>
        <message>
            <source>Player %1 rolled a %2 and is blocked in on %3.</source>
            <translation>El jugador %1 sacó un %2 y está bloqueado en %3.</translation>
        </message>
        <message>
            <source>Player %1 is blocked in on %2.</source>
            <translation>El jugador %1 está bloqueado en %2.</translation>
        </message>
        <message>
            <source>Player %1 took a coin on board at %2.</source>
            <translation>El jugador %1 subió una moneda a bordo en %2.</translation>
        </message>
        <message>
            <source>Player %1 took %2 coins on board at %3.</source>
            <translation>El jugador %1 subió %2 monedas a bordo en %3.</translation>
        </message>
        <message>
            <source>Player %1 stored a coin: %2 of 5.</source>
            <translation>El jugador %1 guardó una moneda: %2 de 5.</translation>
        </message>
        <message>
            <source>Player %1 stored %2 coins: %3 of 5.</source>
            <translation>El jugador %1 guardó %2 monedas: %3 de 5.</translation>
        </message>
        <message>
            <source>The pirate raided Player %1&apos;s ship: 1 coin back to its island.</source>
            <translation>El pirata asaltó el barco del jugador %1: 1 moneda vuelve a su isla.</translation>
        </message>
        <message>
            <source>The pirate raided Player %1&apos;s ship: %2 coins back to their islands.</source>
            <translation>El pirata asaltó el barco del jugador %1: %2 monedas vuelven a sus islas.</translation>
        </message>
        <message>
            <source>Player %1 won the match.</source>
            <translation>El jugador %1 ganó la partida.</translation>
        </message>
        <message>
            <source>A new match: you play Player %1.</source>
            <translation>Una nueva partida: juegas como el jugador %1.</translation>
        </message>
        <message>
            <source>Your turn: roll the die.</source>
            <translation>Tu turno: tira el dado.</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::CaptainsLogPanel</name>
            <message>
            <source>Captain&apos;s log</source>
            <translation>Diario de a bordo</translation>
        </message>
        <message>
            <source>Captain&apos;s &amp;log</source>
            <translation>Diario de a &amp;bordo</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::ReplayWindow</name>
            <message>
            <source>the Easy computer</source>
            <translation>el ordenador fácil</translation>
        </message>
        <message>
            <source>the Normal computer</source>
            <translation>el ordenador normal</translation>
        </message>
        <message>
            <source>the Hard computer</source>
            <translation>el ordenador difícil</translation>
        </message>
        <message>
            <source>Won against %1</source>
            <translation>Ganada contra %1</translation>
        </message>
        <message>
            <source>Lost against %1</source>
            <translation>Perdida contra %1</translation>
        </message>
        <message>
            <source>Given up against %1</source>
            <translation>Abandonada contra %1</translation>
        </message>
        <message>
            <source>Connection lost, against %1</source>
            <translation>Conexión perdida, contra %1</translation>
        </message>
        <message>
            <source>Replay: %1, %2</source>
            <translation>Repetición: %1, %2</translation>
        </message>
        <message>
            <source>A replay: nothing is sent.</source>
            <translation>Una repetición: no se envía nada.</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Paso</translation>
        </message>
        <message>
            <source>To the start (Home)</source>
            <translation>Al principio (Inicio)</translation>
        </message>
        <message>
            <source>One step back (Left)</source>
            <translation>Un paso atrás (Izquierda)</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>Reproducir o pausar (Espacio)</translation>
        </message>
        <message>
            <source>One step forward (Right)</source>
            <translation>Un paso adelante (Derecha)</translation>
        </message>
        <message>
            <source>To the end (End)</source>
            <translation>Al final (Fin)</translation>
        </message>
        <message>
            <source>&amp;Pace:</source>
            <translation>&amp;Ritmo:</translation>
        </message>
        <message>
            <source>as played</source>
            <translation>como se jugó</translation>
        </message>
        <message>
            <source>%1 ×</source>
            <translation>%1 ×</translation>
        </message>
        <message>
            <source>Captain&apos;s log</source>
            <translation>Diario de a bordo</translation>
        </message>
        <message>
            <source>The coach: the costliest turns</source>
            <translation>El entrenador: los turnos más costosos</translation>
        </message>
        <message>
            <source>Pick a turn to see it on the board with the better move.</source>
            <translation>Elige un turno para verlo en el tablero con la mejor jugada.</translation>
        </message>
        <message>
            <source>&amp;Export...</source>
            <translation>E&amp;xportar...</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>Paso %1 de %2</translation>
        </message>
        <message>
            <source>Replay</source>
            <translation>Repetición</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::HistoryModel</name>
            <message>
            <source>Won</source>
            <translation>Ganada</translation>
        </message>
        <message>
            <source>Lost</source>
            <translation>Perdida</translation>
        </message>
        <message>
            <source>Gave up</source>
            <translation>Abandonada</translation>
        </message>
        <message>
            <source>Connection lost</source>
            <translation>Conexión perdida</translation>
        </message>
        <message>
            <source>Computer (Easy)</source>
            <translation>Ordenador (Fácil)</translation>
        </message>
        <message>
            <source>Computer (Normal)</source>
            <translation>Ordenador (Medio)</translation>
        </message>
        <message>
            <source>Computer (Hard)</source>
            <translation>Ordenador (Difícil)</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Ordenador</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Opponent</source>
            <translation>Oponente</translation>
        </message>
        <message>
            <source>Result</source>
            <translation>Resultado</translation>
        </message>
        <message>
            <source>Turns</source>
            <translation>Turnos</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>Minutos</translation>
        </message>
</context>
    <context>
        <name>kestrabay::ui::HistoryChart</name>
            <message>
            <source>Share of matches won</source>
            <translation>Proporción de partidas ganadas</translation>
        </message>
        <message>
            <source>No matches to show.</source>
            <translation>No hay partidas que mostrar.</translation>
        </message>
        <message>
            <source>%1 % of %2 matches won.</source>
            <translation>%1 % de %2 partidas ganadas.</translation>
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
            <translation>Historial</translation>
        </message>
        <message>
            <source>Any opponent</source>
            <translation>Cualquier oponente</translation>
        </message>
        <message>
            <source>All results</source>
            <translation>Todos los resultados</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Abrir</translation>
        </message>
        <message>
            <source>&amp;Export…</source>
            <translation>&amp;Exportar…</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Cerrar</translation>
        </message>
        <message>
            <source>O&amp;pponent:</source>
            <translation>&amp;Oponente:</translation>
        </message>
        <message>
            <source>&amp;Result:</source>
            <translation>&amp;Resultado:</translation>
        </message>
        <message>
            <source>&amp;Totals:</source>
            <translation>&amp;Totales:</translation>
        </message>
        <message>
            <source>Matches</source>
            <translation>Partidas</translation>
        </message>
        <message>
            <source>Every kept match, newest first. Enter or a double-click opens its replay.</source>
            <translation>Cada partida guardada, la más reciente primero. Intro o un doble clic la reproduce.</translation>
        </message>
        <message>
            <source>Totals</source>
            <translation>Totales</translation>
        </message>
        <message>
            <source>Wins and losses against each opponent.</source>
            <translation>Victorias y derrotas contra cada oponente.</translation>
        </message>
        <message>
            <source>Show only the matches against this opponent.</source>
            <translation>Mostrar solo las partidas contra este oponente.</translation>
        </message>
        <message>
            <source>Show only the matches with this result.</source>
            <translation>Mostrar solo las partidas con este resultado.</translation>
        </message>
        <message>
            <source>Replay the chosen match.</source>
            <translation>Reproducir la partida elegida.</translation>
        </message>
        <message>
            <source>Save a copy of the chosen match file.</source>
            <translation>Guardar una copia del archivo de la partida elegida.</translation>
        </message>
        <message>
            <source>Close this window.</source>
            <translation>Cerrar esta ventana.</translation>
        </message>
        <message>
            <source>Files that could not be read: %1</source>
            <translation>Archivos que no se pudieron leer: %1</translation>
        </message>
        <message>
            <source>Matches shown: %1</source>
            <translation>Partidas mostradas: %1</translation>
        </message>
        <message>
            <source>All matches</source>
            <translation>Todas las partidas</translation>
        </message>
</context>
    <context>
        <name>ExportMatch</name>
            <message>
            <source>Export match</source>
            <translation>Exportar la partida</translation>
        </message>
        <message>
            <source>Kestrabay matches (*%1)</source>
            <translation>Partidas de Kestrabay (*%1)</translation>
        </message>
        <message>
            <source>The match could not be read from %1: %2</source>
            <translation>No se pudo leer la partida de %1: %2</translation>
        </message>
        <message>
            <source>The match could not be saved as %1: %2</source>
            <translation>No se pudo guardar la partida como %1: %2</translation>
        </message>
        <message>
            <source>it is too large.</source>
            <translation>es demasiado grande.</translation>
        </message>
</context>
</TS>
