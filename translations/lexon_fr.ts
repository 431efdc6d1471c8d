<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Client</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>! Nothing to send</source>
        <translation>! Rien à envoyer</translation>
    </message>
    <message>
        <source>! Not sent: the server is not set to UTF-8, and the text has characters outside the local code page</source>
        <translation>! Non envoyé&#xa0;: le serveur n’est pas réglé sur UTF-8 et le texte contient des caractères hors de la page de code locale</translation>
    </message>
    <message>
        <source>! Cannot look up the word: it holds characters that the code page cannot hold</source>
        <translation>! Impossible de définir le mot&#xa0;: il contient des caractères que la page de code ne peut pas représenter</translation>
    </message>
    <message>
        <source>Please, select dictionary in left-hand list.</source>
        <translation>Veuillez choisir un dictionnaire dans la liste de gauche.</translation>
    </message>
    <message>
        <source>&lt; Exiting...</source>
        <translation>&lt; Déconnexion...</translation>
    </message>
    <message>
        <source>! No server selected</source>
        <translation>! Aucun serveur sélectionné</translation>
    </message>
    <message>
        <source>&lt; Connecting to %1 ...</source>
        <translation>&lt; Connexion à %1 ...</translation>
    </message>
    <message>
        <source>! Database list over %1, connection closed</source>
        <extracomment>%1 is a size or a number of lines.</extracomment>
        <translation>! Liste des bases de données au-delà de %1, connexion fermée</translation>
    </message>
    <message>
        <source>! Reply over %1, connection closed</source>
        <translation>! Réponse au-delà de %1, connexion fermée</translation>
    </message>
    <message>
        <source> databases present: </source>
        <extracomment>Follows the count that the server gives, as &quot; 3 &quot;.</extracomment>
        <translation> bases de données présentes&#xa0;: </translation>
    </message>
    <message>
        <source> entries found: </source>
        <translation> entrées trouvées&#xa0;: </translation>
    </message>
    <message>
        <source>&gt; List of Dictionaries comlete.</source>
        <translation>&gt; Liste des dictionnaires complète.</translation>
    </message>
    <message>
        <source>! Settings not saved: the settings files were damaged when read</source>
        <translation>! Paramètres non enregistrés&#xa0;: les fichiers de paramètres étaient endommagés à la lecture</translation>
    </message>
    <message>
        <source>All dics</source>
        <translation>Tous les dictionnaires</translation>
    </message>
    <message>
        <source>! Not sent: a command line may hold at most 1024 bytes</source>
        <translation>! Non envoyé&#xa0;: une ligne de commande ne peut dépasser 1024 octets</translation>
    </message>
    <message>
        <source>! Server did not greet; connection closed</source>
        <translation>! Le serveur n’a pas salué&#xa0;; connexion fermée</translation>
    </message>
    <message>
        <source>&gt; Similar words for &quot;%1&quot;: %2</source>
        <extracomment>%1 is the word looked up, %2 the list of words, each in braces, which make it a link.</extracomment>
        <translation>&gt; Mots proches de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>! Not sent, no connection: %1</source>
        <extracomment>%1: the words or command lines given while the connection was being made, each in double quotes</extracomment>
        <translation>! Non envoyé, pas de connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>! Settings cannot be saved in the program&apos;s folder; an installed copy keeps them in %1</source>
        <extracomment>%1 is where an installed copy keeps the settings, such as ~/.config/lexon.</extracomment>
        <translation>! Les paramètres ne peuvent pas être enregistrés dans le dossier du programme&#xa0;; une copie installée les garde dans %1</translation>
    </message>
    <message>
        <source>! Settings cannot be saved: their folder is read-only</source>
        <translation>! Les paramètres ne peuvent pas être enregistrés&#xa0;: leur dossier est en lecture seule</translation>
    </message>
    <message>
        <source>&gt; Words matching &quot;%1&quot; (%2) in %3: %4</source>
        <extracomment>%1 is the text the words were found for, %2 the strategy&apos;s name, %3 the database&apos;s, %4 the words, each in braces, which make it a link.</extracomment>
        <translation>&gt; Mots correspondant à «&#xa0;%1&#xa0;» (%2) dans %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>(and %1 more)</source>
        <extracomment>After the last word shown: %1 is how many words the server found besides.</extracomment>
        <translation>(et %1 de plus)</translation>
    </message>
    <message>
        <source>&gt; Words matching &quot;%1&quot; (%2): %3</source>
        <extracomment>%1 is the text the words were looked for, %2 the strategy&apos;s name, %3 the server&apos;s answer, as &quot;552 no match&quot;.</extracomment>
        <translation>&gt; Mots correspondant à «&#xa0;%1&#xa0;» (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>! Not sent: &quot;All servers&quot; takes only words; pick one server for this</source>
        <translation>! Non envoyé : « Tous les serveurs » n’accepte que des mots ; choisissez un serveur pour cela</translation>
    </message>
    <message>
        <source>no answer within 20 seconds</source>
        <extracomment>Why a server of &quot;All servers&quot; was given up.</extracomment>
        <translation>pas de réponse en 20 secondes</translation>
    </message>
    <message>
        <source>the look-up is over %1 across all servers</source>
        <extracomment>%1 is a size or a number of lines.</extracomment>
        <translation>la recherche dépasse %1 sur l’ensemble des serveurs</translation>
    </message>
    <message>
        <source>== %1 (%2): %3 entries, %4 ms</source>
        <extracomment>The header of one server&apos;s block: %1 the server&apos;s caption, %2 its address, %3 the number of entries, %4 the milliseconds.</extracomment>
        <translation>== %1 (%2) : %3 entrées, %4 ms</translation>
    </message>
    <message>
        <source>! %1 (%2): %3</source>
        <extracomment>%1 is the server&apos;s caption, %2 its address, %3 why it gave no answer.</extracomment>
        <translation>! %1 (%2) : %3</translation>
    </message>
    <message>
        <source>the connection ended before the reply</source>
        <translation>la connexion s’est terminée avant la réponse</translation>
    </message>
    <message>
        <source>&gt; %1 of %2 servers answered in %3 ms</source>
        <extracomment>%1 servers of %2 answered; %3 is the milliseconds.</extracomment>
        <translation>&gt; %1 serveurs sur %2 ont répondu en %3 ms</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the word is empty</source>
        <translation>le mot est vide</translation>
    </message>
    <message>
        <source>the word holds a line break or another control character</source>
        <translation>le mot contient un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>unexpected text</source>
        <translation>texte inattendu</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>give one WORD or dict: URL; quote a phrase (&quot;ice cream&quot;)</source>
        <translation>donnez un seul WORD ou une URL dict:&#xa0;; mettez une expression entre guillemets (&quot;ice cream&quot;)</translation>
    </message>
    <message>
        <source>--selection takes no WORD or URL</source>
        <translation>--selection n’accepte ni WORD ni URL</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this user: another window cannot be found</source>
        <translation>Le dossier %1 n’est pas réservé à cet utilisateur&#xa0;: impossible de trouver une autre fenêtre</translation>
    </message>
    <message>
        <source>The socket path %1 is too long</source>
        <translation>Le chemin de socket %1 est trop long</translation>
    </message>
    <message>
        <source>The running window does not answer on %1</source>
        <translation>La fenêtre ouverte ne répond pas sur %1</translation>
    </message>
    <message>
        <source>The running window did not take the request</source>
        <translation>La fenêtre ouverte n’a pas accepté la demande</translation>
    </message>
    <message>
        <source>The running window has the request but has not carried it out yet (is a dialog open there?)</source>
        <translation>La fenêtre ouverte a reçu la demande mais ne l’a pas encore exécutée (une boîte de dialogue y est-elle ouverte&#xa0;?)</translation>
    </message>
    <message>
        <source>The running window refused the request</source>
        <translation>La fenêtre ouverte a refusé la demande</translation>
    </message>
    <message>
        <source>Try &apos;lexon --help&apos;.</source>
        <translation>Saisissez «&#xa0;lexon --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>dict: links could not be registered (error %1)</source>
        <translation>Les liens dict: n’ont pas pu être enregistrés (erreur %1)</translation>
    </message>
    <message>
        <source>  --register    open dict: links with this lexon.exe (for this user)
  --unregister  stop opening dict: links with lexon.exe
</source>
        <extracomment>Keep the options as they are and the descriptions in line with --help&apos;s.</extracomment>
        <translation>  --register    ouvrir les liens dict: avec ce lexon.exe (pour cet utilisateur)
  --unregister  ne plus ouvrir les liens dict: avec lexon.exe
</translation>
    </message>
    <message>
        <source>dict: links could not be unregistered (error %1)</source>
        <translation>Les liens dict: n’ont pas pu être désenregistrés (erreur %1)</translation>
    </message>
    <message>
        <source>--popup takes a WORD or --selection</source>
        <translation>--popup demande un WORD ou --selection</translation>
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
        <translation>Utilisation&#xa0;: lexon [--selection | WORD | dict://URL]
              lexon --popup WORD | --popup --selection
              lexon --help | --version

Lexon Client, un client de bureau pour serveurs de dictionnaires (DICT, RFC 2229).

  WORD          définir WORD sur le serveur choisi dans la fenêtre, dans la
                base de données choisie&#xa0;; une expression est un seul argument
                (&quot;ice cream&quot;)
  dict://URL    ouvrir un lien dict: (RFC 2229, section 5)&#xa0;:
                  dict://[user[;auth]@]host[:port]/d:word[:database[:n]]
                  dict://[user[;auth]@]host[:port]/m:word[:database[:strategy[:n]]]
                d: définit le mot, m: liste les mots qui lui correspondent&#xa0;;
                par défaut, la base de données est &quot;!&quot; (la première qui a le
                mot), la stratégie &quot;.&quot; (celle du serveur), le port 2628.
                Un hôte absent de la liste des serveurs sert pour cette
                recherche sans être enregistré. L’identifiant et n sont lus
                mais pas utilisés.
  --selection   définir le texte sélectionné (la sélection primaire là où le
                bureau en a une, sinon le presse-papiers)
  --popup       afficher les définitions de WORD ou de la sélection dans une
                petite fenêtre au pointeur au lieu de la fenêtre principale
  --help        afficher cette aide et quitter
  --version     afficher la version et quitter
%1
Une seule fenêtre par dossier de paramètres&#xa0;: si elle est déjà ouverte, lexon
lui transmet la demande, la met au premier plan et quitte aussitôt.
Une recherche lancée sans connexion se connecte d’abord au serveur choisi.
</translation>
    </message>
</context>
<context>
    <name>DictUrl</name>
    <message>
        <source>Bad percent escape in the %1 of the dict: URL (a % must be followed by two hex digits)</source>
        <extracomment>%1 names a part of the URL: user, auth, word, database or strategy.</extracomment>
        <translation>Échappement % incorrect dans la partie «&#xa0;%1&#xa0;» de l’URL dict: (un % doit être suivi de deux chiffres hexadécimaux)</translation>
    </message>
    <message>
        <source>The %1 of the dict: URL holds a control character</source>
        <extracomment>%1 names a part of the URL: user, auth, word, database or strategy.</extracomment>
        <translation>La partie «&#xa0;%1&#xa0;» de l’URL dict: contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; of the dict: URL is not a valid name</source>
        <extracomment>%1 is database or strategy, %2 the name the URL gives.</extracomment>
        <translation>La partie «&#xa0;%1&#xa0;» de l’URL dict: («&#xa0;%2&#xa0;») n’est pas un nom valide</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; of the dict: URL is not a number from 1 to %3</source>
        <extracomment>%1 is port or number, %2 the text the URL gives, %3 the largest value.</extracomment>
        <translation>La partie «&#xa0;%1&#xa0;» de l’URL dict: («&#xa0;%2&#xa0;») n’est pas un nombre de 1 à %3</translation>
    </message>
    <message>
        <source>user</source>
        <translation>utilisateur</translation>
    </message>
    <message>
        <source>auth</source>
        <translation>auth</translation>
    </message>
    <message>
        <source>The dict: URL has an empty user before its @</source>
        <translation>L’URL dict: a un utilisateur vide avant son @</translation>
    </message>
    <message>
        <source>The dict: URL&apos;s IPv6 address lacks its closing ]</source>
        <translation>Il manque le ] fermant à l’adresse IPv6 de l’URL dict:</translation>
    </message>
    <message>
        <source>Unexpected text after the dict: URL&apos;s IPv6 address</source>
        <translation>Texte inattendu après l’adresse IPv6 de l’URL dict:</translation>
    </message>
    <message>
        <source>The dict: URL&apos;s IPv6 address &quot;%1&quot; is not valid</source>
        <translation>L’adresse IPv6 «&#xa0;%1&#xa0;» de l’URL dict: n’est pas valide</translation>
    </message>
    <message>
        <source>The dict: URL names no host</source>
        <translation>L’URL dict: ne donne aucun hôte</translation>
    </message>
    <message>
        <source>The dict: URL&apos;s host &quot;%1&quot; is not valid</source>
        <translation>L’hôte «&#xa0;%1&#xa0;» de l’URL dict: n’est pas valide</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>The dict: URL&apos;s path must begin with d: (define) or m: (match)</source>
        <translation>Le chemin de l’URL dict: doit commencer par d: (définir) ou m: (correspondances)</translation>
    </message>
    <message>
        <source>The dict: URL has too many fields: %1 is the most it may give</source>
        <extracomment>%1 is the longest path, as d:word:database:n.</extracomment>
        <translation>L’URL dict: a trop de champs&#xa0;: %1 au plus</translation>
    </message>
    <message>
        <source>word</source>
        <translation>mot</translation>
    </message>
    <message>
        <source>The dict: URL names no word</source>
        <translation>L’URL dict: ne donne aucun mot</translation>
    </message>
    <message>
        <source>database</source>
        <translation>base de données</translation>
    </message>
    <message>
        <source>strategy</source>
        <translation>stratégie</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Not a dict: URL</source>
        <translation>Ce n’est pas une URL dict:</translation>
    </message>
    <message>
        <source>A dict: URL begins with dict:// and a host</source>
        <translation>Une URL dict: commence par dict:// et un hôte</translation>
    </message>
    <message>
        <source>A dict: URL has no query or fragment (? or #)</source>
        <translation>Une URL dict: n’a ni requête ni fragment (? ou #)</translation>
    </message>
    <message>
        <source>The dict: URL has no path: /d:WORD or /m:WORD must follow the host</source>
        <translation>L’URL dict: n’a pas de chemin&#xa0;: /d:MOT ou /m:MOT doit suivre l’hôte</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>Erreur d’E/S&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid filename: %1</source>
        <translation>Nom de fichier non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>! No global shortcut: %1; bind the command lexon --popup --selection to a key in the desktop&apos;s settings instead</source>
        <extracomment>%1 says why the key cannot be taken, e.g. &quot;another program holds Ctrl+Alt+W&quot;.</extracomment>
        <translation>! Pas de raccourci global&#xa0;: %1&#xa0;; associez plutôt la commande lexon --popup --selection à une touche dans les réglages du bureau</translation>
    </message>
    <message>
        <source>%1 is more than one key combination</source>
        <extracomment>%1 is a key sequence such as Ctrl+K, Ctrl+L.</extracomment>
        <translation>%1 compte plus d’une combinaison de touches</translation>
    </message>
    <message>
        <source>the desktop offers no portal for global shortcuts</source>
        <translation>le bureau n’offre pas de portail pour les raccourcis globaux</translation>
    </message>
    <message>
        <source>the desktop&apos;s portal refused a shortcut session</source>
        <translation>le portail du bureau a refusé une session de raccourcis</translation>
    </message>
    <message>
        <source>Look up selection</source>
        <translation>Définir la sélection</translation>
    </message>
    <message>
        <source>the desktop did not grant %1</source>
        <extracomment>%1 is a key combination such as Ctrl+Alt+W.</extracomment>
        <translation>le bureau n’a pas accordé %1</translation>
    </message>
    <message>
        <source>the desktop&apos;s portal refused the shortcut</source>
        <translation>le portail du bureau a refusé le raccourci</translation>
    </message>
    <message>
        <source>the keyboard has no key for %1</source>
        <extracomment>%1 is a key combination such as Ctrl+Alt+W.</extracomment>
        <translation>le clavier n’a pas de touche pour %1</translation>
    </message>
    <message>
        <source>another program holds %1</source>
        <extracomment>%1 is a key combination such as Ctrl+Alt+W.</extracomment>
        <translation>un autre programme détient %1</translation>
    </message>
    <message>
        <source>the X server cannot be reached</source>
        <translation>le serveur X est injoignable</translation>
    </message>
    <message>
        <source>the X server refused %1</source>
        <extracomment>%1 is a key combination such as Ctrl+Alt+W.</extracomment>
        <translation>le serveur X a refusé %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>The password key file %1 can be read or changed by other users, so it is not used; allow only its owner to use it (chmod 600 %1)</source>
        <translation>Le fichier de clé du mot de passe %1 peut être lu ou modifié par d’autres utilisateurs, il n’est donc pas utilisé&#xa0;; n’en autorisez l’accès qu’à son propriétaire (chmod 600 %1)</translation>
    </message>
    <message>
        <source>The home folder is unknown, so there is no place for the password key; the password was not saved</source>
        <translation>Le dossier personnel est inconnu, il n’y a donc pas de place pour la clé du mot de passe&#xa0;; le mot de passe n’a pas été enregistré</translation>
    </message>
    <message>
        <source>%1; the password was not saved</source>
        <extracomment>%1 says why the password key file is not used.</extracomment>
        <translation>%1&#xa0;; le mot de passe n’a pas été enregistré</translation>
    </message>
    <message>
        <source>The password key file %1 is damaged; the password was not saved</source>
        <translation>Le fichier de clé du mot de passe %1 est endommagé&#xa0;; le mot de passe n’a pas été enregistré</translation>
    </message>
    <message>
        <source>The password key file %1 could not be read</source>
        <translation>Le fichier de clé du mot de passe %1 n’a pas pu être lu</translation>
    </message>
    <message>
        <source>The stored proxy password is kept as it is and not sent to the proxy; enter the password again in Setup.</source>
        <translation>Le mot de passe du proxy enregistré est conservé tel quel et n’est pas envoyé au proxy&#xa0;; saisissez à nouveau le mot de passe dans «&#xa0;Configuration&#xa0;».</translation>
    </message>
    <message>
        <source>The stored proxy password cannot be read with this account&apos;s password key</source>
        <translation>Le mot de passe du proxy enregistré ne peut pas être lu avec la clé de mot de passe de ce compte</translation>
    </message>
    <message>
        <source>The stored proxy password cannot be read with this account&apos;s password key (%1)</source>
        <translation>Le mot de passe du proxy enregistré ne peut pas être lu avec la clé de mot de passe de ce compte (%1)</translation>
    </message>
    <message>
        <source>The password could not be protected by Windows; it was not saved</source>
        <translation>Windows n’a pas pu protéger le mot de passe&#xa0;; il n’a pas été enregistré</translation>
    </message>
    <message>
        <source>The stored proxy password cannot be read by this Windows account. The stored proxy password is kept as it is and not sent to the proxy; enter the password again in Setup.</source>
        <translation>Ce compte Windows ne peut pas lire le mot de passe du proxy enregistré. Il est conservé tel quel et n’est pas envoyé au proxy&#xa0;; saisissez de nouveau le mot de passe dans la configuration.</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>!The stored proxy password cannot be read; enter it again in Setup</source>
        <translation>!Le mot de passe du proxy enregistré est illisible&#xa0;; saisissez-le à nouveau dans «&#xa0;Configuration&#xa0;»</translation>
    </message>
    <message>
        <source>!Server address longer than 255 bytes</source>
        <translation>!Adresse du serveur de plus de 255 octets</translation>
    </message>
    <message>
        <source>!Proxy login or password longer than 255 bytes</source>
        <translation>!Identifiant ou mot de passe du proxy de plus de 255 octets</translation>
    </message>
    <message>
        <source>! Proxy answer over %1, connection closed</source>
        <translation>! Réponse du proxy au-delà de %1, connexion fermée</translation>
    </message>
    <message>
        <source>! Proxy closed the connection before it was set up</source>
        <translation>! Le proxy a fermé la connexion avant qu’elle soit établie</translation>
    </message>
    <message>
        <source>!Proxy method not supported</source>
        <translation>!Méthode du proxy non prise en charge</translation>
    </message>
    <message>
        <source>!Proxy refused the login</source>
        <translation>!Le proxy a refusé l’identification</translation>
    </message>
    <message>
        <source>Proxy error: %1</source>
        <translation>Erreur du proxy&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Requests</name>
    <message>
        <source>! Nothing is selected to look up</source>
        <translation>! Aucune sélection à définir</translation>
    </message>
    <message>
        <source>! Cannot look up the selection: %1</source>
        <translation>! Impossible de définir la sélection&#xa0;: %1</translation>
    </message>
    <message>
        <source>! Requests dropped while a dialog was open: %1 (the newest is carried out)</source>
        <translation>! Demandes abandonnées pendant qu’une boîte de dialogue était ouverte&#xa0;: %1 (la plus récente est exécutée)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 holds a line break or the byte 1A, which the settings files cannot hold; nothing was saved</source>
        <extracomment>%1 names a setting, as &quot;The proxy address&quot;.</extracomment>
        <translation>%1 contient un saut de ligne ou l’octet 1A, que les fichiers de paramètres ne peuvent pas contenir&#xa0;; rien n’a été enregistré</translation>
    </message>
    <message>
        <source>The proxy type</source>
        <translation>Le type de proxy</translation>
    </message>
    <message>
        <source>The proxy address</source>
        <translation>L’adresse du proxy</translation>
    </message>
    <message>
        <source>The proxy port</source>
        <translation>Le port du proxy</translation>
    </message>
    <message>
        <source>The proxy authentication</source>
        <translation>L’authentification du proxy</translation>
    </message>
    <message>
        <source>The proxy login</source>
        <translation>L’identifiant du proxy</translation>
    </message>
    <message>
        <source>The stored proxy password</source>
        <translation>Le mot de passe du proxy enregistré</translation>
    </message>
    <message>
        <source>The caption of the server at &quot;%1&quot;</source>
        <translation>Le nom du serveur à l’adresse «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The address of server &quot;%1&quot;</source>
        <translation>L’adresse du serveur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>A database line of server &quot;%1&quot;</source>
        <translation>Une ligne de base de données du serveur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Server &quot;%1&quot; has no address; nothing was saved</source>
        <translation>Le serveur «&#xa0;%1&#xa0;» n’a pas d’adresse&#xa0;; rien n’a été enregistré</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; of server &quot;%2&quot; is used by another server; nothing was saved</source>
        <translation>L’adresse «&#xa0;%1&#xa0;» du serveur «&#xa0;%2&#xa0;» est utilisée par un autre serveur&#xa0;; rien n’a été enregistré</translation>
    </message>
    <message>
        <source>Corrupt file lexon.ini. No %1 key!</source>
        <translation>Fichier lexon.ini endommagé. Pas de clé %1&#xa0;!</translation>
    </message>
    <message>
        <source>Could NOT delete %1</source>
        <translation>%1 n’a PAS pu être supprimé</translation>
    </message>
    <message>
        <source>The server address &quot;%1&quot; cannot name a file in the servers folder</source>
        <translation>L’adresse de serveur «&#xa0;%1&#xa0;» ne peut pas nommer un fichier du dossier servers</translation>
    </message>
    <message>
        <source>Corrupt server file %1.ini. Its address is empty!</source>
        <translation>Fichier de serveur %1.ini endommagé. Son adresse est vide&#xa0;!</translation>
    </message>
    <message>
        <source>Corrupt server file %1.ini. Its address %2 is that of another server!</source>
        <translation>Fichier de serveur %1.ini endommagé. Son adresse %2 est celle d’un autre serveur&#xa0;!</translation>
    </message>
    <message>
        <source>The server list is inconsistent; nothing was saved</source>
        <translation>La liste des serveurs est incohérente&#xa0;; rien n’a été enregistré</translation>
    </message>
    <message>
        <source>The settings are being saved by another copy of the program</source>
        <translation>Une autre copie du programme est en train d’enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Corrupt server file %1.ini. Its database list is longer than 4 MiB or 65,536 lines; only its start is read!</source>
        <translation>Fichier de serveur %1.ini endommagé. Sa liste de bases de données dépasse 4 Mio ou 65&#xa0;536 lignes&#xa0;; seul son début est lu&#xa0;!</translation>
    </message>
    <message>
        <source>Local dictionary</source>
        <extracomment>The caption of the shipped server for a dictionary server on this machine, as the server list shows it; one line.</extracomment>
        <translation>Dictionnaire local</translation>
    </message>
    <message>
        <source>Corrupt server file %1.ini. Its address %2 cannot name a file on Windows!</source>
        <extracomment>%1 is the server file&apos;s name without &quot;.ini&quot;, %2 the address it holds.</extracomment>
        <translation>Fichier de serveur %1.ini endommagé. Son adresse %2 ne peut pas nommer un fichier sous Windows&#xa0;!</translation>
    </message>
</context>
<context>
    <name>lexon::CompletionList</name>
    <message>
        <source>Completions</source>
        <translation>Suggestions</translation>
    </message>
</context>
<context>
    <name>lexon::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Enter: next match, Shift+Enter: previous, Esc: back to the text</source>
        <translation>Entrée&#xa0;: occurrence suivante, Maj+Entrée&#xa0;: précédente, Échap&#xa0;: retour au texte</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucune occurrence</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The match shown, and how many there are.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Find in the transcript</source>
        <translation>Rechercher dans la transcription</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Occurrences</translation>
    </message>
</context>
<context>
    <name>lexon::KeyboardHelp</name>
    <message>
        <source>Enter (input line)</source>
        <translation>Entrée (ligne de saisie)</translation>
    </message>
    <message>
        <source>Look up the word</source>
        <translation>Définir le mot</translation>
    </message>
    <message>
        <source>Up, Down (input line)</source>
        <translation>Haut, Bas (ligne de saisie)</translation>
    </message>
    <message>
        <source>Earlier words</source>
        <translation>Mots précédents</translation>
    </message>
    <message>
        <source>Page Up, Page Down (input line)</source>
        <translation>Page préc., Page suiv. (ligne de saisie)</translation>
    </message>
    <message>
        <source>Scroll the transcript</source>
        <translation>Faire défiler la transcription</translation>
    </message>
    <message>
        <source>Start and end of the transcript</source>
        <translation>Début et fin de la transcription</translation>
    </message>
    <message>
        <source>Next and previous match</source>
        <translation>Occurrence suivante et précédente</translation>
    </message>
    <message>
        <source>Esc (find bar)</source>
        <translation>Échap (barre de recherche)</translation>
    </message>
    <message>
        <source>Back to the transcript</source>
        <translation>Retour à la transcription</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Menu key, right click (transcript)</source>
        <translation>Touche Menu, clic droit (transcription)</translation>
    </message>
    <message>
        <source>Look up the selection, copy</source>
        <translation>Définir la sélection, copier</translation>
    </message>
    <message>
        <source>Next and previous control</source>
        <translation>Contrôle suivant et précédent</translation>
    </message>
    <message>
        <source>Open that menu</source>
        <translation>Ouvrir ce menu</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>%1Home, %1End (input line)</source>
        <extracomment>%1 is the Ctrl key&apos;s name and a plus, as the menus write it: &quot;Ctrl+&quot;.</extracomment>
        <translation>%1Début, %1Fin (ligne de saisie)</translation>
    </message>
    <message>
        <source>Enter, %2Enter (find bar)</source>
        <extracomment>%2 is the Shift key&apos;s name and a plus, as the menus write it: &quot;Shift+&quot;.</extracomment>
        <translation>Entrée, %2Entrée (barre de recherche)</translation>
    </message>
    <message>
        <source>%1wheel (transcript)</source>
        <extracomment>%1 is the Ctrl key&apos;s name and a plus, as the menus write it: &quot;Ctrl+&quot;.</extracomment>
        <translation>%1molette (transcription)</translation>
    </message>
    <message>
        <source>Tab, %2Tab</source>
        <extracomment>%2 is the Shift key&apos;s name and a plus, as the menus write it: &quot;Shift+&quot;.</extracomment>
        <translation>Tab, %2Tab</translation>
    </message>
    <message>
        <source>%3underlined letter</source>
        <extracomment>%3 is the Alt key&apos;s name and a plus, as the menus write it: &quot;Alt+&quot;.</extracomment>
        <translation>%3lettre soulignée</translation>
    </message>
    <message>
        <source>%1 (in every program)</source>
        <extracomment>%1 is a key combination such as &quot;Ctrl+Alt+W&quot;.</extracomment>
        <translation>%1 (dans tous les programmes)</translation>
    </message>
    <message>
        <source>Look up the selected text in a popup</source>
        <translation>Définir le texte sélectionné dans une fenêtre surgissante</translation>
    </message>
    <message>
        <source>Enter (find words bar)</source>
        <translation>Entrée (barre de recherche de mots)</translation>
    </message>
    <message>
        <source>Find the words</source>
        <translation>Trouver les mots</translation>
    </message>
    <message>
        <source>Esc (find words bar)</source>
        <translation>Échap (barre de recherche de mots)</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Fermer la barre</translation>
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
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>Con&amp;figuration…</translation>
    </message>
    <message>
        <source>Save transcript &amp;as...</source>
        <translation>&amp;Enregistrer la transcription sous…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher…</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Occurrence &amp;suivante</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>Occurrence &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;Look up selection</source>
        <translation>&amp;Définir la sélection</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Normal size</source>
        <translation>Taille &amp;normale</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>Alle&amp;r</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Lexon Client</source>
        <translation>À &amp;propos de Lexon Client</translation>
    </message>
    <message>
        <source>About Lexon Client</source>
        <translation>À propos de Lexon Client</translation>
    </message>
    <message>
        <source>Lexon Client %1

Looks words up on dictionary servers (DICT, RFC 2229).</source>
        <translation>Lexon Client %1

Donne la définition des mots d’après des serveurs de dictionnaires (DICT, RFC 2229).</translation>
    </message>
    <message>
        <source>Save s&amp;election as...</source>
        <translation>Enregistrer la &amp;sélection sous…</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>Find &amp;words...</source>
        <translation>Trouver des &amp;mots…</translation>
    </message>
    <message>
        <source>&amp;Protocol lines</source>
        <translation>Lignes du &amp;protocole</translation>
    </message>
    <message>
        <source>&amp;Wrap long lines</source>
        <translation>Couper les lignes &amp;longues</translation>
    </message>
</context>
<context>
    <name>lexon::PopupWindow</name>
    <message>
        <source>Look-up popup</source>
        <translation>Fenêtre de définition</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Définitions</translation>
    </message>
    <message>
        <source>Open in Lexon</source>
        <translation>Ouvrir dans Lexon</translation>
    </message>
    <message>
        <source>Show this word in the main window (Enter)</source>
        <translation>Afficher ce mot dans la fenêtre principale (Entrée)</translation>
    </message>
    <message>
        <source>Lexon: %1</source>
        <extracomment>The popup&apos;s title; %1 is the word looked up.</extracomment>
        <translation>Lexon&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>lexon::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Shortcut in every program</source>
        <translation>Raccourci dans tous les programmes</translation>
    </message>
    <message>
        <source>Looks up the text selected in the program in front; empty turns it off</source>
        <translation>Cherche la définition du texte sélectionné dans le programme au premier plan&#xa0;; vide, aucun raccourci</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>Afficher l’icône dans la &amp;zone de notification</translation>
    </message>
    <message>
        <source>Look up what I &amp;copy</source>
        <translation>Définir ce que je &amp;copie</translation>
    </message>
    <message>
        <source>&amp;Shortcut in every program:</source>
        <translation>&amp;Raccourci dans tous les programmes&#xa0;:</translation>
    </message>
    <message>
        <source>%1
Bind this command to a key in your desktop&apos;s keyboard settings instead: %2</source>
        <extracomment>%1 says why the shortcut could not be taken; %2 is a command line to bind to a key.</extracomment>
        <translation>%1
Associez plutôt cette commande à une touche dans les réglages du clavier de votre bureau&#xa0;: %2</translation>
    </message>
    <message>
        <source>C&amp;losing the window keeps Lexon in the tray</source>
        <translation>&amp;Fermer la fenêtre garde Lexon dans la zone de notification</translation>
    </message>
</context>
<context>
    <name>lexon::QtSocket</name>
    <message>
        <source>No host to connect to</source>
        <translation>Aucun hôte auquel se connecter</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
</context>
<context>
    <name>lexon::TForm1</name>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Connect/Disconnect</source>
        <translation>Connecter/Déconnecter</translation>
    </message>
    <message>
        <source>Type search word here</source>
        <translation>Saisissez ici le mot à définir</translation>
    </message>
    <message>
        <source>Database List</source>
        <translation>Liste des bases de données</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Server List</source>
        <translation>Liste des serveurs</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Define Databases</source>
        <translation>Récupérer les bases de données</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Database Info</source>
        <translation>Informations sur la base de données</translation>
    </message>
    <message>
        <source>The settings could not be saved. Close anyway?</source>
        <translation>Les paramètres n’ont pas pu être enregistrés. Fermer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Connect to the selected server, or disconnect</source>
        <translation>Se connecter au serveur choisi, ou se déconnecter</translation>
    </message>
    <message>
        <source>Word to look up</source>
        <translation>Mot à définir</translation>
    </message>
    <message>
        <source>Enter looks it up; Up and Down recall earlier words</source>
        <translation>Entrée en donne la définition&#xa0;; Haut et Bas rappellent les mots précédents</translation>
    </message>
    <message>
        <source>Look up the word</source>
        <translation>Définir le mot</translation>
    </message>
    <message>
        <source>Servers and proxy</source>
        <translation>Serveurs et proxy</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>What was sent and what the server replied; the Menu key looks up the selection</source>
        <translation>Ce qui a été envoyé et ce que le serveur a répondu&#xa0;; la touche Menu définit la sélection</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>The server that words are looked up on</source>
        <translation>Le serveur qui donne les définitions</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>The database that words are looked up in</source>
        <translation>La base de données où les définitions sont cherchées</translation>
    </message>
    <message>
        <source>List databases</source>
        <translation>Lister les bases de données</translation>
    </message>
    <message>
        <source>Fetch the server&apos;s list of databases</source>
        <translation>Récupérer la liste des bases de données du serveur</translation>
    </message>
    <message>
        <source>Database information</source>
        <translation>Informations sur la base de données</translation>
    </message>
    <message>
        <source>Show the description of the selected database</source>
        <translation>Afficher la description de la base de données choisie</translation>
    </message>
    <message>
        <source>Whether the window is connected to the server</source>
        <translation>Indique si la fenêtre est connectée au serveur</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Save transcript as</source>
        <translation>Enregistrer la transcription sous</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>transcript.txt</source>
        <extracomment>The name the save dialog proposes for the transcript, in the home folder.</extracomment>
        <translation>transcription.txt</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what went wrong, such as &quot;Disk full&quot;.</extracomment>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Save selection as</source>
        <translation>Enregistrer la sélection sous</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Tous les serveurs</translation>
    </message>
</context>
<context>
    <name>lexon::TForm2</name>
    <message>
        <source>New Server</source>
        <translation>Nouveau serveur</translation>
    </message>
    <message>
        <source>The settings could not be read, so they cannot be changed</source>
        <translation>Les paramètres n’ont pas pu être lus, ils ne peuvent donc pas être modifiés</translation>
    </message>
    <message>
        <source>Add new entry?</source>
        <translation>Ajouter une nouvelle entrée&#xa0;?</translation>
    </message>
    <message>
        <source>Empty fields [Caption], [Address] or [Port]</source>
        <translation>Champs vides [Nom], [Adresse] ou [Port]</translation>
    </message>
    <message>
        <source>Are you sure to delete entry?</source>
        <translation>Voulez-vous vraiment supprimer l’entrée&#xa0;?</translation>
    </message>
    <message>
        <source>Server &quot;%1&quot; has no address</source>
        <translation>Le serveur «&#xa0;%1&#xa0;» n’a pas d’adresse</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; of server &quot;%2&quot; cannot name a file</source>
        <translation>L’adresse «&#xa0;%1&#xa0;» du serveur «&#xa0;%2&#xa0;» ne peut pas nommer un fichier</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; of server &quot;%2&quot; is used by another server</source>
        <translation>L’adresse «&#xa0;%1&#xa0;» du serveur «&#xa0;%2&#xa0;» est utilisée par un autre serveur</translation>
    </message>
    <message>
        <source>The settings files were damaged when read. OK replaces them with what this dialog shows. Replace them?</source>
        <translation>Les fichiers de paramètres étaient endommagés à la lecture. OK les remplace par ce que montre cette boîte de dialogue. Les remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add/Del</source>
        <translation>Ajout/Retrait</translation>
    </message>
    <message>
        <source>Add/Delete Server</source>
        <translation>Ajouter/supprimer un serveur</translation>
    </message>
    <message>
        <source>List of Databases</source>
        <translation>Liste des bases de données</translation>
    </message>
    <message>
        <source>Address/IP Of Server</source>
        <translation>Adresse/IP du serveur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>DONT FORGET To Press &quot;Add&quot; Button</source>
        <translation>N’OUBLIEZ PAS d’appuyer sur «&#xa0;Ajout/Suppr&#xa0;»</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Adresse du proxy</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Serveurs</translation>
    </message>
    <message>
        <source>New Server gives a blank for a new entry; a server shows its entry</source>
        <translation>«&#xa0;Nouveau serveur&#xa0;» donne un formulaire vide pour une nouvelle entrée&#xa0;; un serveur affiche son entrée</translation>
    </message>
    <message>
        <source>Add or delete server</source>
        <translation>Ajouter ou supprimer un serveur</translation>
    </message>
    <message>
        <source>Adds the blank as a new entry, or deletes the shown entry</source>
        <translation>Ajoute le formulaire comme nouvelle entrée, ou supprime l’entrée affichée</translation>
    </message>
    <message>
        <source>The name the server is listed by</source>
        <translation>Le nom sous lequel le serveur est listé</translation>
    </message>
    <message>
        <source>The server&apos;s port, 2628 for most</source>
        <translation>Le port du serveur, 2628 le plus souvent</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>The server sends and takes UTF-8 text</source>
        <translation>Le serveur envoie et reçoit du texte UTF-8</translation>
    </message>
    <message>
        <source>The databases fetched from the server</source>
        <translation>Les bases de données récupérées du serveur</translation>
    </message>
    <message>
        <source>Stores the settings and closes</source>
        <translation>Enregistre les réglages et ferme</translation>
    </message>
    <message>
        <source>Closes without storing</source>
        <translation>Ferme sans enregistrer</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Réglages du proxy</translation>
    </message>
    <message>
        <source>Connect through a proxy</source>
        <translation>Se connecter par un proxy</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Adresse du proxy</translation>
    </message>
    <message>
        <source>The proxy&apos;s host name or address</source>
        <translation>Nom d’hôte ou adresse du proxy</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>The proxy&apos;s port</source>
        <translation>Le port du proxy</translation>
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
        <translation>Un proxy HTTP qui se connecte par CONNECT</translation>
    </message>
    <message>
        <source>The proxy asks for a login and password</source>
        <translation>Le proxy demande un identifiant et un mot de passe</translation>
    </message>
    <message>
        <source>The login for the proxy</source>
        <translation>L’identifiant pour le proxy</translation>
    </message>
    <message>
        <source>The password for the proxy</source>
        <translation>Le mot de passe pour le proxy</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; of server &quot;%2&quot; cannot name a file on Windows: use a host name for this IPv6 address</source>
        <extracomment>%1 is an IPv6 address, %2 the server&apos;s caption.</extracomment>
        <translation>L’adresse «&#xa0;%1&#xa0;» du serveur «&#xa0;%2&#xa0;» ne peut pas nommer un fichier sous Windows&#xa0;: utilisez un nom d’hôte pour cette adresse IPv6</translation>
    </message>
</context>
<context>
    <name>lexon::TranscriptLinks</name>
    <message>
        <source>Look up</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Look up &quot;%1&quot;</source>
        <translation>Définir «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>lexon::TranscriptView</name>
    <message>
        <source>! Older text removed: the transcript keeps only its newest 16 MiB and 200,000 lines</source>
        <translation>! Texte ancien supprimé&#xa0;: la transcription ne garde que les 16 Mio et 200&#xa0;000 lignes les plus récents</translation>
    </message>
</context>
<context>
    <name>lexon::TrayIcon</name>
    <message>
        <source>&amp;Look up selection</source>
        <translation>&amp;Définir la sélection</translation>
    </message>
    <message>
        <source>&amp;Show Lexon</source>
        <translation>&amp;Afficher Lexon</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>lexon::WordsBar</name>
    <message>
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>How the server finds the words</source>
        <translation>Comment le serveur trouve les mots</translation>
    </message>
    <message>
        <source>Text to find words for</source>
        <translation>Texte pour lequel trouver des mots</translation>
    </message>
    <message>
        <source>Enter: find the words, Esc: close</source>
        <translation>Entrée&#xa0;: trouver les mots, Échap&#xa0;: fermer</translation>
    </message>
    <message>
        <source>Asking the server...</source>
        <translation>Interrogation du serveur…</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A strategy in the list: %1 is its name, %2 the server&apos;s description of it.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The server offers no strategies</source>
        <translation>Le serveur n’offre aucune stratégie</translation>
    </message>
    <message>
        <source>Find words:</source>
        <translation>Trouver des mots&#xa0;:</translation>
    </message>
    <message>
        <source>Pick one server to find words</source>
        <translation>Choisissez un serveur pour trouver des mots</translation>
    </message>
</context>
</TS>
