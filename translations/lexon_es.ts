<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Client</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>! Nothing to send</source>
        <translation>! Nada que enviar</translation>
    </message>
    <message>
        <source>! Not sent: the server is not set to UTF-8, and the text has characters outside the local code page</source>
        <translation>! No enviado: el servidor no está configurado para UTF-8 y el texto tiene caracteres fuera de la página de códigos local</translation>
    </message>
    <message>
        <source>! Cannot look up the word: it holds characters that the code page cannot hold</source>
        <translation>! No se puede consultar la palabra: contiene caracteres que la página de códigos no puede representar</translation>
    </message>
    <message>
        <source>Please, select dictionary in left-hand list.</source>
        <translation>Seleccione un diccionario en la lista de la izquierda.</translation>
    </message>
    <message>
        <source>&lt; Exiting...</source>
        <translation>&lt; Desconectando...</translation>
    </message>
    <message>
        <source>! No server selected</source>
        <translation>! Ningún servidor seleccionado</translation>
    </message>
    <message>
        <source>&lt; Connecting to %1 ...</source>
        <translation>&lt; Conectando con %1 ...</translation>
    </message>
    <message>
        <source>! Database list over %1, connection closed</source>
        <extracomment>%1 is a size or a number of lines.</extracomment>
        <translation>! La lista de bases de datos supera %1, conexión cerrada</translation>
    </message>
    <message>
        <source>! Reply over %1, connection closed</source>
        <translation>! La respuesta supera %1, conexión cerrada</translation>
    </message>
    <message>
        <source> databases present: </source>
        <extracomment>Follows the count that the server gives, as &quot; 3 &quot;.</extracomment>
        <translation> bases de datos disponibles: </translation>
    </message>
    <message>
        <source> entries found: </source>
        <translation> entradas encontradas: </translation>
    </message>
    <message>
        <source>&gt; List of Dictionaries comlete.</source>
        <translation>&gt; Lista de diccionarios completa.</translation>
    </message>
    <message>
        <source>! Settings not saved: the settings files were damaged when read</source>
        <translation>! Configuración no guardada: los archivos de configuración estaban dañados al leerlos</translation>
    </message>
    <message>
        <source>All dics</source>
        <translation>Todos los diccionarios</translation>
    </message>
    <message>
        <source>! Not sent: a command line may hold at most 1024 bytes</source>
        <translation>! No enviado: una línea de orden admite como máximo 1024 bytes</translation>
    </message>
    <message>
        <source>! Server did not greet; connection closed</source>
        <translation>! El servidor no saludó; conexión cerrada</translation>
    </message>
    <message>
        <source>&gt; Similar words for &quot;%1&quot;: %2</source>
        <extracomment>%1 is the word looked up, %2 the list of words, each in braces, which make it a link.</extracomment>
        <translation>&gt; Palabras parecidas a «%1»: %2</translation>
    </message>
    <message>
        <source>! Not sent, no connection: %1</source>
        <extracomment>%1: the words or command lines given while the connection was being made, each in double quotes</extracomment>
        <translation>! No enviado, sin conexión: %1</translation>
    </message>
    <message>
        <source>! Settings cannot be saved in the program&apos;s folder; an installed copy keeps them in %1</source>
        <extracomment>%1 is where an installed copy keeps the settings, such as ~/.config/lexon.</extracomment>
        <translation>! La configuración no se puede guardar en la carpeta del programa; una copia instalada la guarda en %1</translation>
    </message>
    <message>
        <source>! Settings cannot be saved: their folder is read-only</source>
        <translation>! La configuración no se puede guardar: su carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>&gt; Words matching &quot;%1&quot; (%2) in %3: %4</source>
        <extracomment>%1 is the text the words were found for, %2 the strategy&apos;s name, %3 the database&apos;s, %4 the words, each in braces, which make it a link.</extracomment>
        <translation>&gt; Palabras que coinciden con «%1» (%2) en %3: %4</translation>
    </message>
    <message>
        <source>(and %1 more)</source>
        <extracomment>After the last word shown: %1 is how many words the server found besides.</extracomment>
        <translation>(y %1 más)</translation>
    </message>
    <message>
        <source>&gt; Words matching &quot;%1&quot; (%2): %3</source>
        <extracomment>%1 is the text the words were looked for, %2 the strategy&apos;s name, %3 the server&apos;s answer, as &quot;552 no match&quot;.</extracomment>
        <translation>&gt; Palabras que coinciden con «%1» (%2): %3</translation>
    </message>
    <message>
        <source>! Not sent: &quot;All servers&quot; takes only words; pick one server for this</source>
        <translation>! No enviado: «Todos los servidores» solo admite palabras; elija un servidor para esto</translation>
    </message>
    <message>
        <source>no answer within 20 seconds</source>
        <extracomment>Why a server of &quot;All servers&quot; was given up.</extracomment>
        <translation>sin respuesta en 20 segundos</translation>
    </message>
    <message>
        <source>the look-up is over %1 across all servers</source>
        <extracomment>%1 is a size or a number of lines.</extracomment>
        <translation>la búsqueda supera %1 entre todos los servidores</translation>
    </message>
    <message>
        <source>== %1 (%2): %3 entries, %4 ms</source>
        <extracomment>The header of one server&apos;s block: %1 the server&apos;s caption, %2 its address, %3 the number of entries, %4 the milliseconds.</extracomment>
        <translation>== %1 (%2): %3 entradas, %4 ms</translation>
    </message>
    <message>
        <source>! %1 (%2): %3</source>
        <extracomment>%1 is the server&apos;s caption, %2 its address, %3 why it gave no answer.</extracomment>
        <translation>! %1 (%2): %3</translation>
    </message>
    <message>
        <source>the connection ended before the reply</source>
        <translation>la conexión terminó antes de la respuesta</translation>
    </message>
    <message>
        <source>&gt; %1 of %2 servers answered in %3 ms</source>
        <extracomment>%1 servers of %2 answered; %3 is the milliseconds.</extracomment>
        <translation>&gt; %1 de %2 servidores respondieron en %3 ms</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the word is empty</source>
        <translation>la palabra está vacía</translation>
    </message>
    <message>
        <source>the word holds a line break or another control character</source>
        <translation>la palabra contiene un salto de línea u otro carácter de control</translation>
    </message>
    <message>
        <source>unexpected text</source>
        <translation>texto inesperado</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>give one WORD or dict: URL; quote a phrase (&quot;ice cream&quot;)</source>
        <translation>indique un solo WORD o una URL dict:; ponga una frase entre comillas (&quot;ice cream&quot;)</translation>
    </message>
    <message>
        <source>--selection takes no WORD or URL</source>
        <translation>--selection no admite WORD ni URL</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this user: another window cannot be found</source>
        <translation>La carpeta %1 no es privada de este usuario: no se puede encontrar otra ventana</translation>
    </message>
    <message>
        <source>The socket path %1 is too long</source>
        <translation>La ruta del socket %1 es demasiado larga</translation>
    </message>
    <message>
        <source>The running window does not answer on %1</source>
        <translation>La ventana abierta no responde en %1</translation>
    </message>
    <message>
        <source>The running window did not take the request</source>
        <translation>La ventana abierta no aceptó la petición</translation>
    </message>
    <message>
        <source>The running window has the request but has not carried it out yet (is a dialog open there?)</source>
        <translation>La ventana abierta recibió la petición pero aún no la ha ejecutado (¿hay un diálogo abierto en ella?)</translation>
    </message>
    <message>
        <source>The running window refused the request</source>
        <translation>La ventana abierta rechazó la petición</translation>
    </message>
    <message>
        <source>Try &apos;lexon --help&apos;.</source>
        <translation>Pruebe «lexon --help» para más información.</translation>
    </message>
    <message>
        <source>dict: links could not be registered (error %1)</source>
        <translation>No se pudieron registrar los enlaces dict: (error %1)</translation>
    </message>
    <message>
        <source>  --register    open dict: links with this lexon.exe (for this user)
  --unregister  stop opening dict: links with lexon.exe
</source>
        <extracomment>Keep the options as they are and the descriptions in line with --help&apos;s.</extracomment>
        <translation>  --register    abrir los enlaces dict: con este lexon.exe (para este usuario)
  --unregister  dejar de abrir los enlaces dict: con lexon.exe
</translation>
    </message>
    <message>
        <source>dict: links could not be unregistered (error %1)</source>
        <translation>No se pudo anular el registro de los enlaces dict: (error %1)</translation>
    </message>
    <message>
        <source>--popup takes a WORD or --selection</source>
        <translation>--popup requiere un WORD o --selection</translation>
    </message>
    <message>
        <source>Usage: lexon [--selection | WORD | dict://URL]
       lexon --popup WORD | --popup --selection
       lexon --help | --version

Lexon Client, a desktop client for dictionary servers (DICT, RFC 2229).

  WORD          look WORD up on the server selected in the window, in the
                database selected there; a phrase is one argument (&quot;ice cream&quot;)
  dict://URL    open a dict: link (RFC 2229 section 5):
                  dict://[user[;auth]@]host[:port]/d:word[:database[:n]]
                  dict://[user[;auth]@]host[:port]/m:word[:database[:strategy[:n]]]
                d: looks the word up, m: lists the words that match it; the
                database defaults to &quot;!&quot; (the first that has the word), the
                strategy to &quot;.&quot; (the server&apos;s default), the port to 2628.
                A host that is not in the server list is used for that look-up
                and not stored. The login and n are read but not used.
  --selection   look up the selected text (the primary selection where the
                desktop has one, else the clipboard)
  --popup       show the definitions of WORD or of the selection in a small
                window at the pointer instead of the main window
  --help        show this help and exit
  --version     show the version and exit
%1
One window serves each settings folder: when it runs already, lexon hands the
request to it, brings it to the front and exits at once.
A look-up given while no connection is up connects to the selected server first.
</source>
        <extracomment>Keep the options, WORD, URL and the URL forms as they are; keep lines within 80 columns.</extracomment>
        <translation>Uso: lexon [--selection | WORD | dict://URL]
     lexon --popup WORD | --popup --selection
     lexon --help | --version

Lexon Client, un cliente de escritorio para servidores de diccionarios (DICT,
RFC 2229).

  WORD          consultar WORD en el servidor seleccionado en la ventana, en
                la base de datos seleccionada allí; una frase es un solo
                argumento (&quot;ice cream&quot;)
  dict://URL    abrir un enlace dict: (RFC 2229, sección 5):
                  dict://[user[;auth]@]host[:port]/d:word[:database[:n]]
                  dict://[user[;auth]@]host[:port]/m:word[:database[:strategy[:n]]]
                d: consulta la palabra, m: lista las palabras que coinciden; si
                no se indican, la base de datos es &quot;!&quot; (la primera que tenga la
                palabra), la estrategia &quot;.&quot; (la del servidor) y el puerto 2628.
                Un host que no está en la lista de servidores se usa para esa
                búsqueda y no se guarda. El usuario y n se leen pero no se usan.
  --selection   consultar el texto seleccionado (la selección primaria donde
                el escritorio la tiene; si no, el portapapeles)
  --popup       mostrar las definiciones de WORD o de la selección en una
                ventana pequeña junto al puntero, no en la ventana principal
  --help        mostrar esta ayuda y salir
  --version     mostrar la versión y salir
%1
Cada carpeta de configuración tiene una sola ventana: si ya está abierta, lexon
le pasa la petición, la trae al frente y termina en el acto.
Una búsqueda hecha sin conexión conecta primero con el servidor seleccionado.
</translation>
    </message>
</context>
<context>
    <name>DictUrl</name>
    <message>
        <source>Bad percent escape in the %1 of the dict: URL (a % must be followed by two hex digits)</source>
        <extracomment>%1 names a part of the URL: user, auth, word, database or strategy.</extracomment>
        <translation>Escape de porcentaje incorrecto en la parte «%1» de la URL dict: (un % debe ir seguido de dos dígitos hexadecimales)</translation>
    </message>
    <message>
        <source>The %1 of the dict: URL holds a control character</source>
        <extracomment>%1 names a part of the URL: user, auth, word, database or strategy.</extracomment>
        <translation>La parte «%1» de la URL dict: contiene un carácter de control</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; of the dict: URL is not a valid name</source>
        <extracomment>%1 is database or strategy, %2 the name the URL gives.</extracomment>
        <translation>La parte «%1» de la URL dict: («%2») no es un nombre válido</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; of the dict: URL is not a number from 1 to %3</source>
        <extracomment>%1 is port or number, %2 the text the URL gives, %3 the largest value.</extracomment>
        <translation>La parte «%1» de la URL dict: («%2») no es un número de 1 a %3</translation>
    </message>
    <message>
        <source>user</source>
        <translation>usuario</translation>
    </message>
    <message>
        <source>auth</source>
        <translation>auth</translation>
    </message>
    <message>
        <source>The dict: URL has an empty user before its @</source>
        <translation>La URL dict: tiene un usuario vacío antes de su @</translation>
    </message>
    <message>
        <source>The dict: URL&apos;s IPv6 address lacks its closing ]</source>
        <translation>A la dirección IPv6 de la URL dict: le falta el ] de cierre</translation>
    </message>
    <message>
        <source>Unexpected text after the dict: URL&apos;s IPv6 address</source>
        <translation>Texto inesperado tras la dirección IPv6 de la URL dict:</translation>
    </message>
    <message>
        <source>The dict: URL&apos;s IPv6 address &quot;%1&quot; is not valid</source>
        <translation>La dirección IPv6 «%1» de la URL dict: no es válida</translation>
    </message>
    <message>
        <source>The dict: URL names no host</source>
        <translation>La URL dict: no indica ningún host</translation>
    </message>
    <message>
        <source>The dict: URL&apos;s host &quot;%1&quot; is not valid</source>
        <translation>El host «%1» de la URL dict: no es válido</translation>
    </message>
    <message>
        <source>port</source>
        <translation>puerto</translation>
    </message>
    <message>
        <source>The dict: URL&apos;s path must begin with d: (define) or m: (match)</source>
        <translation>La ruta de la URL dict: debe empezar por d: (definir) o m: (coincidencias)</translation>
    </message>
    <message>
        <source>The dict: URL has too many fields: %1 is the most it may give</source>
        <extracomment>%1 is the longest path, as d:word:database:n.</extracomment>
        <translation>La URL dict: tiene demasiados campos: como máximo %1</translation>
    </message>
    <message>
        <source>word</source>
        <translation>palabra</translation>
    </message>
    <message>
        <source>The dict: URL names no word</source>
        <translation>La URL dict: no indica ninguna palabra</translation>
    </message>
    <message>
        <source>database</source>
        <translation>base de datos</translation>
    </message>
    <message>
        <source>strategy</source>
        <translation>estrategia</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>Not a dict: URL</source>
        <translation>No es una URL dict:</translation>
    </message>
    <message>
        <source>A dict: URL begins with dict:// and a host</source>
        <translation>Una URL dict: empieza por dict:// y un host</translation>
    </message>
    <message>
        <source>A dict: URL has no query or fragment (? or #)</source>
        <translation>Una URL dict: no tiene consulta ni fragmento (? o #)</translation>
    </message>
    <message>
        <source>The dict: URL has no path: /d:WORD or /m:WORD must follow the host</source>
        <translation>La URL dict: no tiene ruta: /d:PALABRA o /m:PALABRA debe seguir al host</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>Error de E/S: %1</translation>
    </message>
    <message>
        <source>Invalid filename: %1</source>
        <translation>Nombre de archivo no válido: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>! No global shortcut: %1; bind the command lexon --popup --selection to a key in the desktop&apos;s settings instead</source>
        <extracomment>%1 says why the key cannot be taken, e.g. &quot;another program holds Ctrl+Alt+W&quot;.</extracomment>
        <translation>! No hay atajo global: %1; asigne en su lugar el comando lexon --popup --selection a una tecla en la configuración del escritorio</translation>
    </message>
    <message>
        <source>%1 is more than one key combination</source>
        <extracomment>%1 is a key sequence such as Ctrl+K, Ctrl+L.</extracomment>
        <translation>%1 es más de una combinación de teclas</translation>
    </message>
    <message>
        <source>the desktop offers no portal for global shortcuts</source>
        <translation>el escritorio no ofrece ningún portal para atajos globales</translation>
    </message>
    <message>
        <source>the desktop&apos;s portal refused a shortcut session</source>
        <translation>el portal del escritorio rechazó una sesión de atajos</translation>
    </message>
    <message>
        <source>Look up selection</source>
        <translation>Consultar la selección</translation>
    </message>
    <message>
        <source>the desktop did not grant %1</source>
        <extracomment>%1 is a key combination such as Ctrl+Alt+W.</extracomment>
        <translation>el escritorio no concedió %1</translation>
    </message>
    <message>
        <source>the desktop&apos;s portal refused the shortcut</source>
        <translation>el portal del escritorio rechazó el atajo</translation>
    </message>
    <message>
        <source>the keyboard has no key for %1</source>
        <extracomment>%1 is a key combination such as Ctrl+Alt+W.</extracomment>
        <translation>el teclado no tiene ninguna tecla para %1</translation>
    </message>
    <message>
        <source>another program holds %1</source>
        <extracomment>%1 is a key combination such as Ctrl+Alt+W.</extracomment>
        <translation>otro programa ocupa %1</translation>
    </message>
    <message>
        <source>the X server cannot be reached</source>
        <translation>no se puede acceder al servidor X</translation>
    </message>
    <message>
        <source>the X server refused %1</source>
        <extracomment>%1 is a key combination such as Ctrl+Alt+W.</extracomment>
        <translation>el servidor X rechazó %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>The password key file %1 can be read or changed by other users, so it is not used; allow only its owner to use it (chmod 600 %1)</source>
        <translation>Otros usuarios pueden leer o modificar el archivo de clave de la contraseña %1, por lo que no se usa; permita el acceso solo a su propietario (chmod 600 %1)</translation>
    </message>
    <message>
        <source>The home folder is unknown, so there is no place for the password key; the password was not saved</source>
        <translation>Se desconoce la carpeta personal, así que no hay dónde guardar la clave de la contraseña; la contraseña no se guardó</translation>
    </message>
    <message>
        <source>%1; the password was not saved</source>
        <extracomment>%1 says why the password key file is not used.</extracomment>
        <translation>%1; la contraseña no se guardó</translation>
    </message>
    <message>
        <source>The password key file %1 is damaged; the password was not saved</source>
        <translation>El archivo de clave de la contraseña %1 está dañado; la contraseña no se guardó</translation>
    </message>
    <message>
        <source>The password key file %1 could not be read</source>
        <translation>No se pudo leer el archivo de clave de la contraseña %1</translation>
    </message>
    <message>
        <source>The stored proxy password is kept as it is and not sent to the proxy; enter the password again in Setup.</source>
        <translation>La contraseña del proxy guardada se conserva tal cual y no se envía al proxy; vuelva a escribir la contraseña en «Configuración».</translation>
    </message>
    <message>
        <source>The stored proxy password cannot be read with this account&apos;s password key</source>
        <translation>La contraseña del proxy guardada no se puede leer con la clave de contraseña de esta cuenta</translation>
    </message>
    <message>
        <source>The stored proxy password cannot be read with this account&apos;s password key (%1)</source>
        <translation>La contraseña del proxy guardada no se puede leer con la clave de contraseña de esta cuenta (%1)</translation>
    </message>
    <message>
        <source>The password could not be protected by Windows; it was not saved</source>
        <translation>Windows no pudo proteger la contraseña; no se ha guardado</translation>
    </message>
    <message>
        <source>The stored proxy password cannot be read by this Windows account. The stored proxy password is kept as it is and not sent to the proxy; enter the password again in Setup.</source>
        <translation>Esta cuenta de Windows no puede leer la contraseña del proxy guardada. Se conserva tal cual y no se envía al proxy; vuelva a escribir la contraseña en la configuración.</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>!The stored proxy password cannot be read; enter it again in Setup</source>
        <translation>!No se puede leer la contraseña del proxy guardada; vuelva a escribirla en «Configuración»</translation>
    </message>
    <message>
        <source>!Server address longer than 255 bytes</source>
        <translation>!Dirección del servidor de más de 255 bytes</translation>
    </message>
    <message>
        <source>!Proxy login or password longer than 255 bytes</source>
        <translation>!Usuario o contraseña del proxy de más de 255 bytes</translation>
    </message>
    <message>
        <source>! Proxy answer over %1, connection closed</source>
        <translation>! La respuesta del proxy supera %1, conexión cerrada</translation>
    </message>
    <message>
        <source>! Proxy closed the connection before it was set up</source>
        <translation>! El proxy cerró la conexión antes de establecerla</translation>
    </message>
    <message>
        <source>!Proxy method not supported</source>
        <translation>!Método del proxy no admitido</translation>
    </message>
    <message>
        <source>!Proxy refused the login</source>
        <translation>!El proxy rechazó el inicio de sesión</translation>
    </message>
    <message>
        <source>Proxy error: %1</source>
        <translation>Error del proxy: %1</translation>
    </message>
</context>
<context>
    <name>Requests</name>
    <message>
        <source>! Nothing is selected to look up</source>
        <translation>! No hay nada seleccionado para consultar</translation>
    </message>
    <message>
        <source>! Cannot look up the selection: %1</source>
        <translation>! No se puede consultar la selección: %1</translation>
    </message>
    <message>
        <source>! Requests dropped while a dialog was open: %1 (the newest is carried out)</source>
        <translation>! Peticiones descartadas mientras había un diálogo abierto: %1 (se atiende la más reciente)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 holds a line break or the byte 1A, which the settings files cannot hold; nothing was saved</source>
        <extracomment>%1 names a setting, as &quot;The proxy address&quot;.</extracomment>
        <translation>%1 contiene un salto de línea o el byte 1A, que los archivos de configuración no admiten; no se guardó nada</translation>
    </message>
    <message>
        <source>The proxy type</source>
        <translation>El tipo de proxy</translation>
    </message>
    <message>
        <source>The proxy address</source>
        <translation>La dirección del proxy</translation>
    </message>
    <message>
        <source>The proxy port</source>
        <translation>El puerto del proxy</translation>
    </message>
    <message>
        <source>The proxy authentication</source>
        <translation>La autenticación del proxy</translation>
    </message>
    <message>
        <source>The proxy login</source>
        <translation>El usuario del proxy</translation>
    </message>
    <message>
        <source>The stored proxy password</source>
        <translation>La contraseña del proxy guardada</translation>
    </message>
    <message>
        <source>The caption of the server at &quot;%1&quot;</source>
        <translation>El nombre del servidor en «%1»</translation>
    </message>
    <message>
        <source>The address of server &quot;%1&quot;</source>
        <translation>La dirección del servidor «%1»</translation>
    </message>
    <message>
        <source>A database line of server &quot;%1&quot;</source>
        <translation>Una línea de base de datos del servidor «%1»</translation>
    </message>
    <message>
        <source>Server &quot;%1&quot; has no address; nothing was saved</source>
        <translation>El servidor «%1» no tiene dirección; no se guardó nada</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; of server &quot;%2&quot; is used by another server; nothing was saved</source>
        <translation>Otro servidor usa la dirección «%1» del servidor «%2»; no se guardó nada</translation>
    </message>
    <message>
        <source>Corrupt file lexon.ini. No %1 key!</source>
        <translation>Archivo lexon.ini dañado. ¡Falta la clave %1!</translation>
    </message>
    <message>
        <source>Could NOT delete %1</source>
        <translation>NO se pudo eliminar %1</translation>
    </message>
    <message>
        <source>The server address &quot;%1&quot; cannot name a file in the servers folder</source>
        <translation>La dirección de servidor «%1» no puede nombrar un archivo de la carpeta servers</translation>
    </message>
    <message>
        <source>Corrupt server file %1.ini. Its address is empty!</source>
        <translation>Archivo de servidor %1.ini dañado. ¡Su dirección está vacía!</translation>
    </message>
    <message>
        <source>Corrupt server file %1.ini. Its address %2 is that of another server!</source>
        <translation>Archivo de servidor %1.ini dañado. ¡Su dirección %2 es la de otro servidor!</translation>
    </message>
    <message>
        <source>The server list is inconsistent; nothing was saved</source>
        <translation>La lista de servidores es incoherente; no se guardó nada</translation>
    </message>
    <message>
        <source>The settings are being saved by another copy of the program</source>
        <translation>Otra copia del programa está guardando la configuración</translation>
    </message>
    <message>
        <source>Corrupt server file %1.ini. Its database list is longer than 4 MiB or 65,536 lines; only its start is read!</source>
        <translation>Archivo de servidor %1.ini dañado. Su lista de bases de datos supera 4 MiB o 65.536 líneas; solo se lee su comienzo.</translation>
    </message>
    <message>
        <source>Local dictionary</source>
        <extracomment>The caption of the shipped server for a dictionary server on this machine, as the server list shows it; one line.</extracomment>
        <translation>Diccionario local</translation>
    </message>
    <message>
        <source>Corrupt server file %1.ini. Its address %2 cannot name a file on Windows!</source>
        <extracomment>%1 is the server file&apos;s name without &quot;.ini&quot;, %2 the address it holds.</extracomment>
        <translation>Archivo de servidor %1.ini dañado. ¡Su dirección %2 no puede nombrar un archivo en Windows!</translation>
    </message>
</context>
<context>
    <name>lexon::CompletionList</name>
    <message>
        <source>Completions</source>
        <translation>Sugerencias</translation>
    </message>
</context>
<context>
    <name>lexon::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Enter: next match, Shift+Enter: previous, Esc: back to the text</source>
        <translation>Intro: siguiente coincidencia, Mayús+Intro: anterior, Esc: volver al texto</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The match shown, and how many there are.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Find in the transcript</source>
        <translation>Buscar en la transcripción</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
</context>
<context>
    <name>lexon::KeyboardHelp</name>
    <message>
        <source>Enter (input line)</source>
        <translation>Intro (línea de entrada)</translation>
    </message>
    <message>
        <source>Look up the word</source>
        <translation>Consultar la palabra</translation>
    </message>
    <message>
        <source>Up, Down (input line)</source>
        <translation>Arriba, Abajo (línea de entrada)</translation>
    </message>
    <message>
        <source>Earlier words</source>
        <translation>Palabras anteriores</translation>
    </message>
    <message>
        <source>Page Up, Page Down (input line)</source>
        <translation>Re Pág, Av Pág (línea de entrada)</translation>
    </message>
    <message>
        <source>Scroll the transcript</source>
        <translation>Desplazar la transcripción</translation>
    </message>
    <message>
        <source>Start and end of the transcript</source>
        <translation>Principio y final de la transcripción</translation>
    </message>
    <message>
        <source>Next and previous match</source>
        <translation>Coincidencia siguiente y anterior</translation>
    </message>
    <message>
        <source>Esc (find bar)</source>
        <translation>Esc (barra de búsqueda)</translation>
    </message>
    <message>
        <source>Back to the transcript</source>
        <translation>Volver a la transcripción</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Menu key, right click (transcript)</source>
        <translation>Tecla de menú, clic derecho (transcripción)</translation>
    </message>
    <message>
        <source>Look up the selection, copy</source>
        <translation>Consultar la selección, copiar</translation>
    </message>
    <message>
        <source>Next and previous control</source>
        <translation>Control siguiente y anterior</translation>
    </message>
    <message>
        <source>Open that menu</source>
        <translation>Abrir ese menú</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>%1Home, %1End (input line)</source>
        <extracomment>%1 is the Ctrl key&apos;s name and a plus, as the menus write it: &quot;Ctrl+&quot;.</extracomment>
        <translation>%1Inicio, %1Fin (línea de entrada)</translation>
    </message>
    <message>
        <source>Enter, %2Enter (find bar)</source>
        <extracomment>%2 is the Shift key&apos;s name and a plus, as the menus write it: &quot;Shift+&quot;.</extracomment>
        <translation>Intro, %2Intro (barra de búsqueda)</translation>
    </message>
    <message>
        <source>%1wheel (transcript)</source>
        <extracomment>%1 is the Ctrl key&apos;s name and a plus, as the menus write it: &quot;Ctrl+&quot;.</extracomment>
        <translation>%1rueda (transcripción)</translation>
    </message>
    <message>
        <source>Tab, %2Tab</source>
        <extracomment>%2 is the Shift key&apos;s name and a plus, as the menus write it: &quot;Shift+&quot;.</extracomment>
        <translation>Tab, %2Tab</translation>
    </message>
    <message>
        <source>%3underlined letter</source>
        <extracomment>%3 is the Alt key&apos;s name and a plus, as the menus write it: &quot;Alt+&quot;.</extracomment>
        <translation>%3letra subrayada</translation>
    </message>
    <message>
        <source>%1 (in every program)</source>
        <extracomment>%1 is a key combination such as &quot;Ctrl+Alt+W&quot;.</extracomment>
        <translation>%1 (en todos los programas)</translation>
    </message>
    <message>
        <source>Look up the selected text in a popup</source>
        <translation>Consultar el texto seleccionado en una ventana emergente</translation>
    </message>
    <message>
        <source>Enter (find words bar)</source>
        <translation>Intro (barra de búsqueda de palabras)</translation>
    </message>
    <message>
        <source>Find the words</source>
        <translation>Buscar las palabras</translation>
    </message>
    <message>
        <source>Esc (find words bar)</source>
        <translation>Esc (barra de búsqueda de palabras)</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Cerrar la barra</translation>
    </message>
</context>
<context>
    <name>lexon::MenuBar</name>
    <message>
        <source>&amp;Lexon</source>
        <translation>&amp;Lexon</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>C&amp;onfiguración…</translation>
    </message>
    <message>
        <source>Save transcript &amp;as...</source>
        <translation>&amp;Guardar la transcripción como…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar…</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Look up selection</source>
        <translation>Consu&amp;ltar la selección</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Normal size</source>
        <translation>Tamaño &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <source>&amp;About Lexon Client</source>
        <translation>&amp;Acerca de Lexon Client</translation>
    </message>
    <message>
        <source>About Lexon Client</source>
        <translation>Acerca de Lexon Client</translation>
    </message>
    <message>
        <source>Lexon Client %1

Looks words up on dictionary servers (DICT, RFC 2229).</source>
        <translation>Lexon Client %1

Consulta palabras en servidores de diccionarios (DICT, RFC 2229).</translation>
    </message>
    <message>
        <source>Save s&amp;election as...</source>
        <translation>Guardar la se&amp;lección como…</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <source>Find &amp;words...</source>
        <translation>Buscar &amp;palabras…</translation>
    </message>
    <message>
        <source>&amp;Protocol lines</source>
        <translation>Líneas del &amp;protocolo</translation>
    </message>
    <message>
        <source>&amp;Wrap long lines</source>
        <translation>Ajustar líneas &amp;largas</translation>
    </message>
</context>
<context>
    <name>lexon::PopupWindow</name>
    <message>
        <source>Look-up popup</source>
        <translation>Ventana de consulta</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definiciones</translation>
    </message>
    <message>
        <source>Open in Lexon</source>
        <translation>Abrir en Lexon</translation>
    </message>
    <message>
        <source>Show this word in the main window (Enter)</source>
        <translation>Mostrar esta palabra en la ventana principal (Intro)</translation>
    </message>
    <message>
        <source>Lexon: %1</source>
        <extracomment>The popup&apos;s title; %1 is the word looked up.</extracomment>
        <translation>Lexon: %1</translation>
    </message>
</context>
<context>
    <name>lexon::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Shortcut in every program</source>
        <translation>Atajo en todos los programas</translation>
    </message>
    <message>
        <source>Looks up the text selected in the program in front; empty turns it off</source>
        <translation>Consulta el texto seleccionado en el programa en primer plano; vacío, se desactiva</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>Mostrar el icono en la &amp;bandeja</translation>
    </message>
    <message>
        <source>Look up what I &amp;copy</source>
        <translation>Consultar lo que &amp;copio</translation>
    </message>
    <message>
        <source>&amp;Shortcut in every program:</source>
        <translation>&amp;Atajo en todos los programas:</translation>
    </message>
    <message>
        <source>%1
Bind this command to a key in your desktop&apos;s keyboard settings instead: %2</source>
        <extracomment>%1 says why the shortcut could not be taken; %2 is a command line to bind to a key.</extracomment>
        <translation>%1
Asigne en su lugar este comando a una tecla en la configuración del teclado de su escritorio: %2</translation>
    </message>
    <message>
        <source>C&amp;losing the window keeps Lexon in the tray</source>
        <translation>Cerrar la ventana &amp;deja Lexon en la bandeja</translation>
    </message>
</context>
<context>
    <name>lexon::QtSocket</name>
    <message>
        <source>No host to connect to</source>
        <translation>No hay ningún host al que conectarse</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
</context>
<context>
    <name>lexon::TForm1</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connect/Disconnect</source>
        <translation>Conectar/Desconectar</translation>
    </message>
    <message>
        <source>Type search word here</source>
        <translation>Escriba aquí la palabra que consultar</translation>
    </message>
    <message>
        <source>Database List</source>
        <translation>Lista de bases de datos</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Server List</source>
        <translation>Lista de servidores</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Define Databases</source>
        <translation>Obtener las bases de datos</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Database Info</source>
        <translation>Información de la base de datos</translation>
    </message>
    <message>
        <source>The settings could not be saved. Close anyway?</source>
        <translation>No se pudo guardar la configuración. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>Connect to the selected server, or disconnect</source>
        <translation>Conectar con el servidor elegido, o desconectar</translation>
    </message>
    <message>
        <source>Word to look up</source>
        <translation>Palabra que consultar</translation>
    </message>
    <message>
        <source>Enter looks it up; Up and Down recall earlier words</source>
        <translation>Intro la consulta; Arriba y Abajo recuperan palabras anteriores</translation>
    </message>
    <message>
        <source>Look up the word</source>
        <translation>Consultar la palabra</translation>
    </message>
    <message>
        <source>Servers and proxy</source>
        <translation>Servidores y proxy</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>What was sent and what the server replied; the Menu key looks up the selection</source>
        <translation>Lo enviado y lo que respondió el servidor; la tecla de menú consulta la selección</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>The server that words are looked up on</source>
        <translation>El servidor en el que se consultan las palabras</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>The database that words are looked up in</source>
        <translation>La base de datos en la que se consultan las palabras</translation>
    </message>
    <message>
        <source>List databases</source>
        <translation>Listar las bases de datos</translation>
    </message>
    <message>
        <source>Fetch the server&apos;s list of databases</source>
        <translation>Obtener la lista de bases de datos del servidor</translation>
    </message>
    <message>
        <source>Database information</source>
        <translation>Información de la base de datos</translation>
    </message>
    <message>
        <source>Show the description of the selected database</source>
        <translation>Mostrar la descripción de la base de datos elegida</translation>
    </message>
    <message>
        <source>Whether the window is connected to the server</source>
        <translation>Si la ventana está conectada al servidor</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Save transcript as</source>
        <translation>Guardar la transcripción como</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>transcript.txt</source>
        <extracomment>The name the save dialog proposes for the transcript, in the home folder.</extracomment>
        <translation>transcripción.txt</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what went wrong, such as &quot;Disk full&quot;.</extracomment>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>Save selection as</source>
        <translation>Guardar la selección como</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Todos los servidores</translation>
    </message>
</context>
<context>
    <name>lexon::TForm2</name>
    <message>
        <source>New Server</source>
        <translation>Servidor nuevo</translation>
    </message>
    <message>
        <source>The settings could not be read, so they cannot be changed</source>
        <translation>No se pudo leer la configuración, así que no se puede cambiar</translation>
    </message>
    <message>
        <source>Add new entry?</source>
        <translation>¿Añadir una entrada nueva?</translation>
    </message>
    <message>
        <source>Empty fields [Caption], [Address] or [Port]</source>
        <translation>Campos vacíos [Nombre], [Dirección] o [Puerto]</translation>
    </message>
    <message>
        <source>Are you sure to delete entry?</source>
        <translation>¿Seguro que desea eliminar la entrada?</translation>
    </message>
    <message>
        <source>Server &quot;%1&quot; has no address</source>
        <translation>El servidor «%1» no tiene dirección</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; of server &quot;%2&quot; cannot name a file</source>
        <translation>La dirección «%1» del servidor «%2» no puede nombrar un archivo</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; of server &quot;%2&quot; is used by another server</source>
        <translation>Otro servidor usa la dirección «%1» del servidor «%2»</translation>
    </message>
    <message>
        <source>The settings files were damaged when read. OK replaces them with what this dialog shows. Replace them?</source>
        <translation>Los archivos de configuración estaban dañados al leerlos. Aceptar los sustituye por lo que muestra este diálogo. ¿Sustituirlos?</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add/Del</source>
        <translation>Añadir/Quitar</translation>
    </message>
    <message>
        <source>Add/Delete Server</source>
        <translation>Añadir/quitar servidor</translation>
    </message>
    <message>
        <source>List of Databases</source>
        <translation>Lista de bases de datos</translation>
    </message>
    <message>
        <source>Address/IP Of Server</source>
        <translation>Dirección/IP del servidor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>DONT FORGET To Press &quot;Add&quot; Button</source>
        <translation>NO OLVIDE pulsar «Añadir/Quitar»</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Dirección del proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Puerto del proxy</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>New Server gives a blank for a new entry; a server shows its entry</source>
        <translation>«Servidor nuevo» da un formulario vacío para una entrada nueva; un servidor muestra su entrada</translation>
    </message>
    <message>
        <source>Add or delete server</source>
        <translation>Añadir o eliminar servidor</translation>
    </message>
    <message>
        <source>Adds the blank as a new entry, or deletes the shown entry</source>
        <translation>Añade el formulario como entrada nueva, o elimina la entrada mostrada</translation>
    </message>
    <message>
        <source>The name the server is listed by</source>
        <translation>El nombre con el que aparece el servidor</translation>
    </message>
    <message>
        <source>The server&apos;s port, 2628 for most</source>
        <translation>El puerto del servidor, 2628 casi siempre</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>The server sends and takes UTF-8 text</source>
        <translation>El servidor envía y recibe texto UTF-8</translation>
    </message>
    <message>
        <source>The databases fetched from the server</source>
        <translation>Las bases de datos obtenidas del servidor</translation>
    </message>
    <message>
        <source>Stores the settings and closes</source>
        <translation>Guarda la configuración y cierra</translation>
    </message>
    <message>
        <source>Closes without storing</source>
        <translation>Cierra sin guardar</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Configuración del proxy</translation>
    </message>
    <message>
        <source>Connect through a proxy</source>
        <translation>Conectar a través de un proxy</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Dirección del proxy</translation>
    </message>
    <message>
        <source>The proxy&apos;s host name or address</source>
        <translation>Nombre de host o dirección del proxy</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Puerto del proxy</translation>
    </message>
    <message>
        <source>The proxy&apos;s port</source>
        <translation>El puerto del proxy</translation>
    </message>
    <message>
        <source>SOCKS</source>
        <translation>SOCKS</translation>
    </message>
    <message>
        <source>A SOCKS5 proxy</source>
        <translation>Un proxy SOCKS5</translation>
    </message>
    <message>
        <source>HTTP/S</source>
        <translation>HTTP/S</translation>
    </message>
    <message>
        <source>An HTTP proxy that connects with CONNECT</source>
        <translation>Un proxy HTTP que conecta con CONNECT</translation>
    </message>
    <message>
        <source>The proxy asks for a login and password</source>
        <translation>El proxy pide usuario y contraseña</translation>
    </message>
    <message>
        <source>The login for the proxy</source>
        <translation>El usuario para el proxy</translation>
    </message>
    <message>
        <source>The password for the proxy</source>
        <translation>La contraseña para el proxy</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; of server &quot;%2&quot; cannot name a file on Windows: use a host name for this IPv6 address</source>
        <extracomment>%1 is an IPv6 address, %2 the server&apos;s caption.</extracomment>
        <translation>La dirección «%1» del servidor «%2» no puede nombrar un archivo en Windows: use un nombre de host para esta dirección IPv6</translation>
    </message>
</context>
<context>
    <name>lexon::TranscriptLinks</name>
    <message>
        <source>Look up</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Look up &quot;%1&quot;</source>
        <translation>Consultar «%1»</translation>
    </message>
</context>
<context>
    <name>lexon::TranscriptView</name>
    <message>
        <source>! Older text removed: the transcript keeps only its newest 16 MiB and 200,000 lines</source>
        <translation>! Texto antiguo eliminado: la transcripción solo conserva los 16 MiB y 200.000 líneas más recientes</translation>
    </message>
</context>
<context>
    <name>lexon::TrayIcon</name>
    <message>
        <source>&amp;Look up selection</source>
        <translation>Consu&amp;ltar la selección</translation>
    </message>
    <message>
        <source>&amp;Show Lexon</source>
        <translation>&amp;Mostrar Lexon</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>lexon::WordsBar</name>
    <message>
        <source>Strategy</source>
        <translation>Estrategia</translation>
    </message>
    <message>
        <source>How the server finds the words</source>
        <translation>Cómo encuentra el servidor las palabras</translation>
    </message>
    <message>
        <source>Text to find words for</source>
        <translation>Texto para el que buscar palabras</translation>
    </message>
    <message>
        <source>Enter: find the words, Esc: close</source>
        <translation>Intro: buscar las palabras, Esc: cerrar</translation>
    </message>
    <message>
        <source>Asking the server...</source>
        <translation>Consultando al servidor…</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A strategy in the list: %1 is its name, %2 the server&apos;s description of it.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The server offers no strategies</source>
        <translation>El servidor no ofrece estrategias</translation>
    </message>
    <message>
        <source>Find words:</source>
        <translation>Buscar palabras:</translation>
    </message>
    <message>
        <source>Pick one server to find words</source>
        <translation>Elija un servidor para buscar palabras</translation>
    </message>
</context>
</TS>
