<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>! Nothing to send</source>
        <translation>! Nichts zu senden</translation>
    </message>
    <message>
        <source>! Not sent: the server is not set to UTF-8, and the text has characters outside the local code page</source>
        <translation>! Nicht gesendet: Der Server ist nicht auf UTF-8 eingestellt, und der Text enthält Zeichen außerhalb der lokalen Codepage</translation>
    </message>
    <message>
        <source>! Cannot look up the word: it holds characters that the code page cannot hold</source>
        <translation>! Das Wort kann nicht nachgeschlagen werden: Es enthält Zeichen, die die Codepage nicht darstellen kann</translation>
    </message>
    <message>
        <source>Please, select dictionary in left-hand list.</source>
        <translation>Bitte wählen Sie in der Liste links ein Wörterbuch aus.</translation>
    </message>
    <message>
        <source>&lt; Exiting...</source>
        <translation>&lt; Trennen...</translation>
    </message>
    <message>
        <source>! No server selected</source>
        <translation>! Kein Server ausgewählt</translation>
    </message>
    <message>
        <source>&lt; Connecting to %1 ...</source>
        <translation>&lt; Verbinden mit %1 ...</translation>
    </message>
    <message>
        <source>! Database list over %1, connection closed</source>
        <extracomment>%1 is a size or a number of lines.</extracomment>
        <translation>! Datenbankliste über %1, Verbindung geschlossen</translation>
    </message>
    <message>
        <source>! Reply over %1, connection closed</source>
        <translation>! Antwort über %1, Verbindung geschlossen</translation>
    </message>
    <message>
        <source> databases present: </source>
        <extracomment>Follows the count that the server gives, as &quot; 3 &quot;.</extracomment>
        <translation> Datenbanken vorhanden: </translation>
    </message>
    <message>
        <source> entries found: </source>
        <translation> Einträge gefunden: </translation>
    </message>
    <message>
        <source>&gt; List of Dictionaries comlete.</source>
        <translation>&gt; Liste der Wörterbücher vollständig.</translation>
    </message>
    <message>
        <source>! Settings not saved: the settings files were damaged when read</source>
        <translation>! Einstellungen nicht gespeichert: Die Einstellungsdateien waren beim Lesen beschädigt</translation>
    </message>
    <message>
        <source>All dics</source>
        <translation>Alle Wörterbücher</translation>
    </message>
    <message>
        <source>! Not sent: a command line may hold at most 1024 bytes</source>
        <translation>! Nicht gesendet: eine Befehlszeile darf höchstens 1024 Bytes lang sein</translation>
    </message>
    <message>
        <source>! Server did not greet; connection closed</source>
        <translation>! Der Server hat nicht gegrüßt; Verbindung getrennt</translation>
    </message>
    <message>
        <source>&gt; Similar words for &quot;%1&quot;: %2</source>
        <extracomment>%1 is the word looked up, %2 the list of words, each in braces, which make it a link.</extracomment>
        <translation>&gt; Ähnliche Wörter für „%1“: %2</translation>
    </message>
    <message>
        <source>! Not sent, no connection: %1</source>
        <extracomment>%1: the words or command lines given while the connection was being made, each in double quotes</extracomment>
        <translation>! Nicht gesendet, keine Verbindung: %1</translation>
    </message>
    <message>
        <source>! Settings cannot be saved in the program&apos;s folder; an installed copy keeps them in %1</source>
        <extracomment>%1 is where an installed copy keeps the settings, such as ~/.config/lexon.</extracomment>
        <translation>! Die Einstellungen können im Ordner des Programms nicht gespeichert werden; eine installierte Kopie speichert sie in %1</translation>
    </message>
    <message>
        <source>! Settings cannot be saved: their folder is read-only</source>
        <translation>! Die Einstellungen können nicht gespeichert werden: Ihr Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>&gt; Words matching &quot;%1&quot; (%2) in %3: %4</source>
        <extracomment>%1 is the text the words were found for, %2 the strategy&apos;s name, %3 the database&apos;s, %4 the words, each in braces, which make it a link.</extracomment>
        <translation>&gt; Wörter zu „%1“ (%2) in %3: %4</translation>
    </message>
    <message>
        <source>(and %1 more)</source>
        <extracomment>After the last word shown: %1 is how many words the server found besides.</extracomment>
        <translation>(und %1 weitere)</translation>
    </message>
    <message>
        <source>&gt; Words matching &quot;%1&quot; (%2): %3</source>
        <extracomment>%1 is the text the words were looked for, %2 the strategy&apos;s name, %3 the server&apos;s answer, as &quot;552 no match&quot;.</extracomment>
        <translation>&gt; Wörter zu „%1“ (%2): %3</translation>
    </message>
    <message>
        <source>! Not sent: &quot;All servers&quot; takes only words; pick one server for this</source>
        <translation>! Nicht gesendet: „Alle Server“ nimmt nur Wörter; wählen Sie dafür einen Server</translation>
    </message>
    <message>
        <source>no answer within 20 seconds</source>
        <extracomment>Why a server of &quot;All servers&quot; was given up.</extracomment>
        <translation>keine Antwort innerhalb von 20 Sekunden</translation>
    </message>
    <message>
        <source>the look-up is over %1 across all servers</source>
        <extracomment>%1 is a size or a number of lines.</extracomment>
        <translation>die Suche ist über alle Server hinweg größer als %1</translation>
    </message>
    <message>
        <source>== %1 (%2): %3 entries, %4 ms</source>
        <extracomment>The header of one server&apos;s block: %1 the server&apos;s caption, %2 its address, %3 the number of entries, %4 the milliseconds.</extracomment>
        <translation>== %1 (%2): %3 Einträge, %4 ms</translation>
    </message>
    <message>
        <source>! %1 (%2): %3</source>
        <extracomment>%1 is the server&apos;s caption, %2 its address, %3 why it gave no answer.</extracomment>
        <translation>! %1 (%2): %3</translation>
    </message>
    <message>
        <source>the connection ended before the reply</source>
        <translation>die Verbindung endete vor der Antwort</translation>
    </message>
    <message>
        <source>&gt; %1 of %2 servers answered in %3 ms</source>
        <extracomment>%1 servers of %2 answered; %3 is the milliseconds.</extracomment>
        <translation>&gt; %1 von %2 Servern antworteten in %3 ms</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the word is empty</source>
        <translation>das Wort ist leer</translation>
    </message>
    <message>
        <source>the word holds a line break or another control character</source>
        <translation>das Wort enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>unexpected text</source>
        <translation>unerwarteter Text</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>give one WORD or dict: URL; quote a phrase (&quot;ice cream&quot;)</source>
        <translation>nur ein WORD oder eine dict:-URL angeben; eine Wortgruppe in Anführungszeichen setzen (&quot;ice cream&quot;)</translation>
    </message>
    <message>
        <source>--selection takes no WORD or URL</source>
        <translation>--selection nimmt weder WORD noch URL</translation>
    </message>
    <message>
        <source>The folder %1 is not private to this user: another window cannot be found</source>
        <translation>Der Ordner %1 gehört nicht allein diesem Benutzer: Ein anderes Fenster kann nicht gefunden werden</translation>
    </message>
    <message>
        <source>The socket path %1 is too long</source>
        <translation>Der Socket-Pfad %1 ist zu lang</translation>
    </message>
    <message>
        <source>The running window does not answer on %1</source>
        <translation>Das laufende Fenster antwortet nicht auf %1</translation>
    </message>
    <message>
        <source>The running window did not take the request</source>
        <translation>Das laufende Fenster hat die Anfrage nicht angenommen</translation>
    </message>
    <message>
        <source>The running window has the request but has not carried it out yet (is a dialog open there?)</source>
        <translation>Das laufende Fenster hat die Anfrage erhalten, aber noch nicht ausgeführt (ist dort ein Dialog offen?)</translation>
    </message>
    <message>
        <source>The running window refused the request</source>
        <translation>Das laufende Fenster hat die Anfrage abgelehnt</translation>
    </message>
    <message>
        <source>Try &apos;lexon --help&apos;.</source>
        <translation>„lexon --help“ gibt weitere Hinweise.</translation>
    </message>
    <message>
        <source>dict: links could not be registered (error %1)</source>
        <translation>dict:-Links konnten nicht registriert werden (Fehler %1)</translation>
    </message>
    <message>
        <source>  --register    open dict: links with this lexon.exe (for this user)
  --unregister  stop opening dict: links with lexon.exe
</source>
        <extracomment>Keep the options as they are and the descriptions in line with --help&apos;s.</extracomment>
        <translation>  --register    dict:-Links mit dieser lexon.exe öffnen (für diesen Benutzer)
  --unregister  dict:-Links nicht mehr mit lexon.exe öffnen
</translation>
    </message>
    <message>
        <source>dict: links could not be unregistered (error %1)</source>
        <translation>dict:-Links konnten nicht abgemeldet werden (Fehler %1)</translation>
    </message>
    <message>
        <source>--popup takes a WORD or --selection</source>
        <translation>--popup verlangt ein WORD oder --selection</translation>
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
        <translation>Aufruf: lexon [--selection | WORD | dict://URL]
        lexon --popup WORD | --popup --selection
        lexon --help | --version

Lexon Client, ein Desktop-Programm für Wörterbuchserver (DICT, RFC 2229).

  WORD          WORD auf dem im Fenster ausgewählten Server nachschlagen, in der
                dort ausgewählten Datenbank; eine Wortgruppe ist ein Argument
                (&quot;ice cream&quot;)
  dict://URL    einen dict:-Link öffnen (RFC 2229, Abschnitt 5):
                  dict://[user[;auth]@]host[:port]/d:word[:database[:n]]
                  dict://[user[;auth]@]host[:port]/m:word[:database[:strategy[:n]]]
                d: schlägt das Wort nach, m: listet die passenden Wörter auf;
                ohne Angabe gilt als Datenbank &quot;!&quot; (die erste, die das Wort
                kennt), als Strategie &quot;.&quot; (die des Servers), als Port 2628.
                Ein Host, der nicht in der Serverliste steht, wird nur für
                diese Suche verwendet und nicht gespeichert. Anmeldung und n
                werden gelesen, aber nicht verwendet.
  --selection   den ausgewählten Text nachschlagen (die primäre Auswahl, wo die
                Arbeitsumgebung eine hat, sonst die Zwischenablage)
  --popup       die Definitionen von WORD oder der Auswahl in einem kleinen
                Fenster am Mauszeiger statt im Hauptfenster zeigen
  --help        diese Hilfe anzeigen und beenden
  --version     die Version anzeigen und beenden
%1
Zu jedem Einstellungsordner gehört ein Fenster: Läuft es bereits, übergibt lexon
ihm die Anfrage, holt es nach vorn und beendet sich sofort.
Eine Suche ohne bestehende Verbindung verbindet zuerst mit dem ausgewählten
Server.
</translation>
    </message>
</context>
<context>
    <name>DictUrl</name>
    <message>
        <source>Bad percent escape in the %1 of the dict: URL (a % must be followed by two hex digits)</source>
        <extracomment>%1 names a part of the URL: user, auth, word, database or strategy.</extracomment>
        <translation>Ungültige Prozent-Kodierung im Teil „%1“ der dict:-URL (auf ein % müssen zwei Hexadezimalziffern folgen)</translation>
    </message>
    <message>
        <source>The %1 of the dict: URL holds a control character</source>
        <extracomment>%1 names a part of the URL: user, auth, word, database or strategy.</extracomment>
        <translation>Der Teil „%1“ der dict:-URL enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; of the dict: URL is not a valid name</source>
        <extracomment>%1 is database or strategy, %2 the name the URL gives.</extracomment>
        <translation>Der Teil „%1“ der dict:-URL („%2“) ist kein gültiger Name</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; of the dict: URL is not a number from 1 to %3</source>
        <extracomment>%1 is port or number, %2 the text the URL gives, %3 the largest value.</extracomment>
        <translation>Der Teil „%1“ der dict:-URL („%2“) ist keine Zahl von 1 bis %3</translation>
    </message>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>auth</source>
        <translation>auth</translation>
    </message>
    <message>
        <source>The dict: URL has an empty user before its @</source>
        <translation>Die dict:-URL hat vor ihrem @ einen leeren Benutzer</translation>
    </message>
    <message>
        <source>The dict: URL&apos;s IPv6 address lacks its closing ]</source>
        <translation>Der IPv6-Adresse der dict:-URL fehlt die schließende ]</translation>
    </message>
    <message>
        <source>Unexpected text after the dict: URL&apos;s IPv6 address</source>
        <translation>Unerwarteter Text nach der IPv6-Adresse der dict:-URL</translation>
    </message>
    <message>
        <source>The dict: URL&apos;s IPv6 address &quot;%1&quot; is not valid</source>
        <translation>Die IPv6-Adresse „%1“ der dict:-URL ist ungültig</translation>
    </message>
    <message>
        <source>The dict: URL names no host</source>
        <translation>Die dict:-URL nennt keinen Host</translation>
    </message>
    <message>
        <source>The dict: URL&apos;s host &quot;%1&quot; is not valid</source>
        <translation>Der Host „%1“ der dict:-URL ist ungültig</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The dict: URL&apos;s path must begin with d: (define) or m: (match)</source>
        <translation>Der Pfad der dict:-URL muss mit d: (nachschlagen) oder m: (Treffer) beginnen</translation>
    </message>
    <message>
        <source>The dict: URL has too many fields: %1 is the most it may give</source>
        <extracomment>%1 is the longest path, as d:word:database:n.</extracomment>
        <translation>Die dict:-URL hat zu viele Felder: höchstens %1 ist möglich</translation>
    </message>
    <message>
        <source>word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>The dict: URL names no word</source>
        <translation>Die dict:-URL nennt kein Wort</translation>
    </message>
    <message>
        <source>database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Not a dict: URL</source>
        <translation>Keine dict:-URL</translation>
    </message>
    <message>
        <source>A dict: URL begins with dict:// and a host</source>
        <translation>Eine dict:-URL beginnt mit dict:// und einem Host</translation>
    </message>
    <message>
        <source>A dict: URL has no query or fragment (? or #)</source>
        <translation>Eine dict:-URL hat weder Abfrage noch Fragment (? oder #)</translation>
    </message>
    <message>
        <source>The dict: URL has no path: /d:WORD or /m:WORD must follow the host</source>
        <translation>Die dict:-URL hat keinen Pfad: Auf den Host muss /d:WORT oder /m:WORT folgen</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>I/O error: %1</source>
        <translation>E/A-Fehler: %1</translation>
    </message>
    <message>
        <source>Invalid filename: %1</source>
        <translation>Ungültiger Dateiname: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>! No global shortcut: %1; bind the command lexon --popup --selection to a key in the desktop&apos;s settings instead</source>
        <extracomment>%1 says why the key cannot be taken, e.g. &quot;another program holds Ctrl+Alt+W&quot;.</extracomment>
        <translation>! Kein globales Tastenkürzel: %1; legen Sie stattdessen in den Einstellungen des Desktops eine Taste auf den Befehl lexon --popup --selection</translation>
    </message>
    <message>
        <source>%1 is more than one key combination</source>
        <extracomment>%1 is a key sequence such as Ctrl+K, Ctrl+L.</extracomment>
        <translation>%1 ist mehr als eine Tastenkombination</translation>
    </message>
    <message>
        <source>the desktop offers no portal for global shortcuts</source>
        <translation>der Desktop bietet kein Portal für globale Tastenkürzel</translation>
    </message>
    <message>
        <source>the desktop&apos;s portal refused a shortcut session</source>
        <translation>das Portal des Desktops hat eine Sitzung für Tastenkürzel abgelehnt</translation>
    </message>
    <message>
        <source>Look up selection</source>
        <translation>Auswahl nachschlagen</translation>
    </message>
    <message>
        <source>the desktop did not grant %1</source>
        <extracomment>%1 is a key combination such as Ctrl+Alt+W.</extracomment>
        <translation>der Desktop hat %1 nicht gewährt</translation>
    </message>
    <message>
        <source>the desktop&apos;s portal refused the shortcut</source>
        <translation>das Portal des Desktops hat das Tastenkürzel abgelehnt</translation>
    </message>
    <message>
        <source>the keyboard has no key for %1</source>
        <extracomment>%1 is a key combination such as Ctrl+Alt+W.</extracomment>
        <translation>die Tastatur hat keine Taste für %1</translation>
    </message>
    <message>
        <source>another program holds %1</source>
        <extracomment>%1 is a key combination such as Ctrl+Alt+W.</extracomment>
        <translation>ein anderes Programm belegt %1</translation>
    </message>
    <message>
        <source>the X server cannot be reached</source>
        <translation>der X-Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the X server refused %1</source>
        <extracomment>%1 is a key combination such as Ctrl+Alt+W.</extracomment>
        <translation>der X-Server hat %1 abgelehnt</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>The password key file %1 can be read or changed by other users, so it is not used; allow only its owner to use it (chmod 600 %1)</source>
        <translation>Die Passwort-Schlüsseldatei %1 kann von anderen Benutzern gelesen oder geändert werden und wird daher nicht verwendet; erlauben Sie den Zugriff nur ihrem Eigentümer (chmod 600 %1)</translation>
    </message>
    <message>
        <source>The home folder is unknown, so there is no place for the password key; the password was not saved</source>
        <translation>Der persönliche Ordner ist unbekannt, daher gibt es keinen Ort für den Passwort-Schlüssel; das Passwort wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>%1; the password was not saved</source>
        <extracomment>%1 says why the password key file is not used.</extracomment>
        <translation>%1; das Passwort wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The password key file %1 is damaged; the password was not saved</source>
        <translation>Die Passwort-Schlüsseldatei %1 ist beschädigt; das Passwort wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The password key file %1 could not be read</source>
        <translation>Die Passwort-Schlüsseldatei %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The stored proxy password is kept as it is and not sent to the proxy; enter the password again in Setup.</source>
        <translation>Das gespeicherte Proxy-Passwort bleibt unverändert und wird nicht an den Proxy gesendet; geben Sie das Passwort unter „Einrichtung“ erneut ein.</translation>
    </message>
    <message>
        <source>The stored proxy password cannot be read with this account&apos;s password key</source>
        <translation>Das gespeicherte Proxy-Passwort kann mit dem Passwort-Schlüssel dieses Kontos nicht gelesen werden</translation>
    </message>
    <message>
        <source>The stored proxy password cannot be read with this account&apos;s password key (%1)</source>
        <translation>Das gespeicherte Proxy-Passwort kann mit dem Passwort-Schlüssel dieses Kontos (%1) nicht gelesen werden</translation>
    </message>
    <message>
        <source>The password could not be protected by Windows; it was not saved</source>
        <translation>Windows konnte das Passwort nicht schützen; es wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The stored proxy password cannot be read by this Windows account. The stored proxy password is kept as it is and not sent to the proxy; enter the password again in Setup.</source>
        <translation>Dieses Windows-Konto kann das gespeicherte Proxy-Passwort nicht lesen. Es bleibt unverändert gespeichert und wird nicht an den Proxy gesendet; geben Sie das Passwort in der Einrichtung erneut ein.</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>!The stored proxy password cannot be read; enter it again in Setup</source>
        <translation>!Das gespeicherte Proxy-Passwort ist nicht lesbar; geben Sie es unter „Einrichtung“ erneut ein</translation>
    </message>
    <message>
        <source>!Server address longer than 255 bytes</source>
        <translation>!Serveradresse länger als 255 Bytes</translation>
    </message>
    <message>
        <source>!Proxy login or password longer than 255 bytes</source>
        <translation>!Proxy-Anmeldename oder -Passwort länger als 255 Bytes</translation>
    </message>
    <message>
        <source>! Proxy answer over %1, connection closed</source>
        <translation>! Proxy-Antwort über %1, Verbindung geschlossen</translation>
    </message>
    <message>
        <source>! Proxy closed the connection before it was set up</source>
        <translation>! Der Proxy hat die Verbindung geschlossen, bevor sie aufgebaut war</translation>
    </message>
    <message>
        <source>!Proxy method not supported</source>
        <translation>!Proxy-Methode nicht unterstützt</translation>
    </message>
    <message>
        <source>!Proxy refused the login</source>
        <translation>!Der Proxy hat die Anmeldung abgelehnt</translation>
    </message>
    <message>
        <source>Proxy error: %1</source>
        <translation>Proxy-Fehler: %1</translation>
    </message>
</context>
<context>
    <name>Requests</name>
    <message>
        <source>! Nothing is selected to look up</source>
        <translation>! Nichts zum Nachschlagen ausgewählt</translation>
    </message>
    <message>
        <source>! Cannot look up the selection: %1</source>
        <translation>! Die Auswahl kann nicht nachgeschlagen werden: %1</translation>
    </message>
    <message>
        <source>! Requests dropped while a dialog was open: %1 (the newest is carried out)</source>
        <translation>! Während ein Dialog offen war, verworfene Anfragen: %1 (die neueste wird ausgeführt)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 holds a line break or the byte 1A, which the settings files cannot hold; nothing was saved</source>
        <extracomment>%1 names a setting, as &quot;The proxy address&quot;.</extracomment>
        <translation>%1 enthält einen Zeilenumbruch oder das Byte 1A, die die Einstellungsdateien nicht aufnehmen können; nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>The proxy type</source>
        <translation>Der Proxytyp</translation>
    </message>
    <message>
        <source>The proxy address</source>
        <translation>Die Proxy-Adresse</translation>
    </message>
    <message>
        <source>The proxy port</source>
        <translation>Der Proxy-Port</translation>
    </message>
    <message>
        <source>The proxy authentication</source>
        <translation>Die Proxy-Authentifizierung</translation>
    </message>
    <message>
        <source>The proxy login</source>
        <translation>Der Proxy-Anmeldename</translation>
    </message>
    <message>
        <source>The stored proxy password</source>
        <translation>Das gespeicherte Proxy-Passwort</translation>
    </message>
    <message>
        <source>The caption of the server at &quot;%1&quot;</source>
        <translation>Der Name des Servers unter „%1“</translation>
    </message>
    <message>
        <source>The address of server &quot;%1&quot;</source>
        <translation>Die Adresse des Servers „%1“</translation>
    </message>
    <message>
        <source>A database line of server &quot;%1&quot;</source>
        <translation>Eine Datenbankzeile des Servers „%1“</translation>
    </message>
    <message>
        <source>Server &quot;%1&quot; has no address; nothing was saved</source>
        <translation>Der Server „%1“ hat keine Adresse; nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; of server &quot;%2&quot; is used by another server; nothing was saved</source>
        <translation>Die Adresse „%1“ des Servers „%2“ wird von einem anderen Server verwendet; nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>Corrupt file lexon.ini. No %1 key!</source>
        <translation>Beschädigte Datei lexon.ini. Kein Schlüssel %1!</translation>
    </message>
    <message>
        <source>Could NOT delete %1</source>
        <translation>%1 konnte NICHT gelöscht werden</translation>
    </message>
    <message>
        <source>The server address &quot;%1&quot; cannot name a file in the servers folder</source>
        <translation>Die Serveradresse „%1“ kann keine Datei im Ordner servers benennen</translation>
    </message>
    <message>
        <source>Corrupt server file %1.ini. Its address is empty!</source>
        <translation>Beschädigte Serverdatei %1.ini. Ihre Adresse ist leer!</translation>
    </message>
    <message>
        <source>Corrupt server file %1.ini. Its address %2 is that of another server!</source>
        <translation>Beschädigte Serverdatei %1.ini. Ihre Adresse %2 gehört einem anderen Server!</translation>
    </message>
    <message>
        <source>The server list is inconsistent; nothing was saved</source>
        <translation>Die Serverliste ist widersprüchlich; nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>The settings are being saved by another copy of the program</source>
        <translation>Die Einstellungen werden gerade von einer anderen Instanz des Programms gespeichert</translation>
    </message>
    <message>
        <source>Corrupt server file %1.ini. Its database list is longer than 4 MiB or 65,536 lines; only its start is read!</source>
        <translation>Beschädigte Serverdatei %1.ini. Ihre Datenbankliste ist länger als 4 MiB oder 65.536 Zeilen; nur ihr Anfang wird gelesen!</translation>
    </message>
    <message>
        <source>Local dictionary</source>
        <extracomment>The caption of the shipped server for a dictionary server on this machine, as the server list shows it; one line.</extracomment>
        <translation>Lokales Wörterbuch</translation>
    </message>
    <message>
        <source>Corrupt server file %1.ini. Its address %2 cannot name a file on Windows!</source>
        <extracomment>%1 is the server file&apos;s name without &quot;.ini&quot;, %2 the address it holds.</extracomment>
        <translation>Beschädigte Serverdatei %1.ini. Ihre Adresse %2 kann unter Windows keine Datei benennen!</translation>
    </message>
</context>
<context>
    <name>lexon::CompletionList</name>
    <message>
        <source>Completions</source>
        <translation>Vervollständigungen</translation>
    </message>
</context>
<context>
    <name>lexon::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Enter: next match, Shift+Enter: previous, Esc: back to the text</source>
        <translation>Eingabe: nächster Treffer, Umschalt+Eingabe: vorheriger, Esc: zurück zum Text</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The match shown, and how many there are.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Find in the transcript</source>
        <translation>Im Protokoll suchen</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
</context>
<context>
    <name>lexon::KeyboardHelp</name>
    <message>
        <source>Enter (input line)</source>
        <translation>Eingabetaste (Eingabezeile)</translation>
    </message>
    <message>
        <source>Look up the word</source>
        <translation>Das Wort nachschlagen</translation>
    </message>
    <message>
        <source>Up, Down (input line)</source>
        <translation>Pfeil hoch, Pfeil runter (Eingabezeile)</translation>
    </message>
    <message>
        <source>Earlier words</source>
        <translation>Frühere Wörter</translation>
    </message>
    <message>
        <source>Page Up, Page Down (input line)</source>
        <translation>Bild hoch, Bild runter (Eingabezeile)</translation>
    </message>
    <message>
        <source>Scroll the transcript</source>
        <translation>Das Protokoll blättern</translation>
    </message>
    <message>
        <source>Start and end of the transcript</source>
        <translation>Anfang und Ende des Protokolls</translation>
    </message>
    <message>
        <source>Next and previous match</source>
        <translation>Nächster und vorheriger Treffer</translation>
    </message>
    <message>
        <source>Esc (find bar)</source>
        <translation>Esc (Suchleiste)</translation>
    </message>
    <message>
        <source>Back to the transcript</source>
        <translation>Zurück zum Protokoll</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Menu key, right click (transcript)</source>
        <translation>Menütaste, Rechtsklick (Protokoll)</translation>
    </message>
    <message>
        <source>Look up the selection, copy</source>
        <translation>Auswahl nachschlagen, kopieren</translation>
    </message>
    <message>
        <source>Next and previous control</source>
        <translation>Nächstes und vorheriges Element</translation>
    </message>
    <message>
        <source>Open that menu</source>
        <translation>Dieses Menü öffnen</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>%1Home, %1End (input line)</source>
        <extracomment>%1 is the Ctrl key&apos;s name and a plus, as the menus write it: &quot;Ctrl+&quot;.</extracomment>
        <translation>%1Pos1, %1Ende (Eingabezeile)</translation>
    </message>
    <message>
        <source>Enter, %2Enter (find bar)</source>
        <extracomment>%2 is the Shift key&apos;s name and a plus, as the menus write it: &quot;Shift+&quot;.</extracomment>
        <translation>Eingabetaste, %2Eingabetaste (Suchleiste)</translation>
    </message>
    <message>
        <source>%1wheel (transcript)</source>
        <extracomment>%1 is the Ctrl key&apos;s name and a plus, as the menus write it: &quot;Ctrl+&quot;.</extracomment>
        <translation>%1Mausrad (Protokoll)</translation>
    </message>
    <message>
        <source>Tab, %2Tab</source>
        <extracomment>%2 is the Shift key&apos;s name and a plus, as the menus write it: &quot;Shift+&quot;.</extracomment>
        <translation>Tab, %2Tab</translation>
    </message>
    <message>
        <source>%3underlined letter</source>
        <extracomment>%3 is the Alt key&apos;s name and a plus, as the menus write it: &quot;Alt+&quot;.</extracomment>
        <translation>%3unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>%1 (in every program)</source>
        <extracomment>%1 is a key combination such as &quot;Ctrl+Alt+W&quot;.</extracomment>
        <translation>%1 (in allen Programmen)</translation>
    </message>
    <message>
        <source>Look up the selected text in a popup</source>
        <translation>Ausgewählten Text in einem Popup nachschlagen</translation>
    </message>
    <message>
        <source>Enter (find words bar)</source>
        <translation>Eingabetaste (Wörtersuche)</translation>
    </message>
    <message>
        <source>Find the words</source>
        <translation>Die Wörter finden</translation>
    </message>
    <message>
        <source>Esc (find words bar)</source>
        <translation>Esc (Wörtersuche)</translation>
    </message>
    <message>
        <source>Close the bar</source>
        <translation>Die Leiste schließen</translation>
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
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Einrichtung …</translation>
    </message>
    <message>
        <source>Save transcript &amp;as...</source>
        <translation>Protokoll speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen …</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;previous</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>&amp;Look up selection</source>
        <translation>Auswahl &amp;nachschlagen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Normal size</source>
        <translation>&amp;Normalgröße</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Lexon Client</source>
        <translation>Ü&amp;ber Lexon Client</translation>
    </message>
    <message>
        <source>About Lexon Client</source>
        <translation>Über Lexon Client</translation>
    </message>
    <message>
        <source>Lexon Client %1

Looks words up on dictionary servers (DICT, RFC 2229).</source>
        <translation>Lexon Client %1

Schlägt Wörter auf Wörterbuchservern nach (DICT, RFC 2229).</translation>
    </message>
    <message>
        <source>Save s&amp;election as...</source>
        <translation>Auswahl speichern &amp;als …</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>Ein&amp;stellungen …</translation>
    </message>
    <message>
        <source>Find &amp;words...</source>
        <translation>Wörter fin&amp;den …</translation>
    </message>
    <message>
        <source>&amp;Protocol lines</source>
        <translation>&amp;Protokollzeilen</translation>
    </message>
    <message>
        <source>&amp;Wrap long lines</source>
        <translation>&amp;Lange Zeilen umbrechen</translation>
    </message>
</context>
<context>
    <name>lexon::PopupWindow</name>
    <message>
        <source>Look-up popup</source>
        <translation>Nachschlage-Fenster</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definitionen</translation>
    </message>
    <message>
        <source>Open in Lexon</source>
        <translation>In Lexon öffnen</translation>
    </message>
    <message>
        <source>Show this word in the main window (Enter)</source>
        <translation>Dieses Wort im Hauptfenster zeigen (Eingabetaste)</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Shortcut in every program</source>
        <translation>Tastenkürzel in allen Programmen</translation>
    </message>
    <message>
        <source>Looks up the text selected in the program in front; empty turns it off</source>
        <translation>Schlägt den im vorderen Programm ausgewählten Text nach; leer schaltet es aus</translation>
    </message>
    <message>
        <source>Show the &amp;tray icon</source>
        <translation>&amp;Symbol im Infobereich zeigen</translation>
    </message>
    <message>
        <source>Look up what I &amp;copy</source>
        <translation>Nachschlagen, was ich &amp;kopiere</translation>
    </message>
    <message>
        <source>&amp;Shortcut in every program:</source>
        <translation>Tastenkürzel in allen &amp;Programmen:</translation>
    </message>
    <message>
        <source>%1
Bind this command to a key in your desktop&apos;s keyboard settings instead: %2</source>
        <extracomment>%1 says why the shortcut could not be taken; %2 is a command line to bind to a key.</extracomment>
        <translation>%1
Belegen Sie stattdessen in den Tastatureinstellungen Ihres Desktops eine Taste mit diesem Befehl: %2</translation>
    </message>
    <message>
        <source>C&amp;losing the window keeps Lexon in the tray</source>
        <translation>Schließen des Fensters &amp;lässt Lexon im Infobereich</translation>
    </message>
</context>
<context>
    <name>lexon::QtSocket</name>
    <message>
        <source>No host to connect to</source>
        <translation>Kein Host zum Verbinden</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
</context>
<context>
    <name>lexon::TForm1</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connect/Disconnect</source>
        <translation>Verbinden/Trennen</translation>
    </message>
    <message>
        <source>Type search word here</source>
        <translation>Suchbegriff hier eingeben</translation>
    </message>
    <message>
        <source>Database List</source>
        <translation>Datenbankliste</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Server List</source>
        <translation>Serverliste</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Define Databases</source>
        <translation>Datenbanken abrufen</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Database Info</source>
        <translation>Datenbank-Informationen</translation>
    </message>
    <message>
        <source>The settings could not be saved. Close anyway?</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>Connect to the selected server, or disconnect</source>
        <translation>Mit dem gewählten Server verbinden oder trennen</translation>
    </message>
    <message>
        <source>Word to look up</source>
        <translation>Nachzuschlagendes Wort</translation>
    </message>
    <message>
        <source>Enter looks it up; Up and Down recall earlier words</source>
        <translation>Die Eingabetaste schlägt es nach; Pfeil hoch und runter holen frühere Wörter zurück</translation>
    </message>
    <message>
        <source>Look up the word</source>
        <translation>Das Wort nachschlagen</translation>
    </message>
    <message>
        <source>Servers and proxy</source>
        <translation>Server und Proxy</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>What was sent and what the server replied; the Menu key looks up the selection</source>
        <translation>Was gesendet wurde und was der Server antwortete; die Menütaste schlägt die Auswahl nach</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>The server that words are looked up on</source>
        <translation>Der Server, auf dem Wörter nachgeschlagen werden</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>The database that words are looked up in</source>
        <translation>Die Datenbank, in der Wörter nachgeschlagen werden</translation>
    </message>
    <message>
        <source>List databases</source>
        <translation>Datenbanken auflisten</translation>
    </message>
    <message>
        <source>Fetch the server&apos;s list of databases</source>
        <translation>Die Datenbankliste des Servers abrufen</translation>
    </message>
    <message>
        <source>Database information</source>
        <translation>Datenbankinformationen</translation>
    </message>
    <message>
        <source>Show the description of the selected database</source>
        <translation>Die Beschreibung der gewählten Datenbank zeigen</translation>
    </message>
    <message>
        <source>Whether the window is connected to the server</source>
        <translation>Ob das Fenster mit dem Server verbunden ist</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Save transcript as</source>
        <translation>Protokoll speichern unter</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>transcript.txt</source>
        <extracomment>The name the save dialog proposes for the transcript, in the home folder.</extracomment>
        <translation>Protokoll.txt</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what went wrong, such as &quot;Disk full&quot;.</extracomment>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Save selection as</source>
        <translation>Auswahl speichern unter</translation>
    </message>
    <message>
        <source>All servers</source>
        <translation>Alle Server</translation>
    </message>
</context>
<context>
    <name>lexon::TForm2</name>
    <message>
        <source>New Server</source>
        <translation>Neuer Server</translation>
    </message>
    <message>
        <source>The settings could not be read, so they cannot be changed</source>
        <translation>Die Einstellungen konnten nicht gelesen werden und lassen sich daher nicht ändern</translation>
    </message>
    <message>
        <source>Add new entry?</source>
        <translation>Neuen Eintrag hinzufügen?</translation>
    </message>
    <message>
        <source>Empty fields [Caption], [Address] or [Port]</source>
        <translation>Leere Felder [Name], [Adresse] oder [Port]</translation>
    </message>
    <message>
        <source>Are you sure to delete entry?</source>
        <translation>Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Server &quot;%1&quot; has no address</source>
        <translation>Der Server „%1“ hat keine Adresse</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; of server &quot;%2&quot; cannot name a file</source>
        <translation>Die Adresse „%1“ des Servers „%2“ kann keine Datei benennen</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; of server &quot;%2&quot; is used by another server</source>
        <translation>Die Adresse „%1“ des Servers „%2“ wird von einem anderen Server verwendet</translation>
    </message>
    <message>
        <source>The settings files were damaged when read. OK replaces them with what this dialog shows. Replace them?</source>
        <translation>Die Einstellungsdateien waren beim Lesen beschädigt. OK ersetzt sie durch das, was dieser Dialog zeigt. Ersetzen?</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Name</translation>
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
        <translation>Datenbanken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add/Del</source>
        <translation>Neu/Löschen</translation>
    </message>
    <message>
        <source>Add/Delete Server</source>
        <translation>Server hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>List of Databases</source>
        <translation>Liste der Datenbanken</translation>
    </message>
    <message>
        <source>Address/IP Of Server</source>
        <translation>Adresse/IP des Servers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>DONT FORGET To Press &quot;Add&quot; Button</source>
        <translation>NICHT VERGESSEN: „Hinzu/Entf“ drücken</translation>
    </message>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy-Adresse</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>New Server gives a blank for a new entry; a server shows its entry</source>
        <translation>„Neuer Server“ gibt ein leeres Formular für einen neuen Eintrag; ein Server zeigt seinen Eintrag</translation>
    </message>
    <message>
        <source>Add or delete server</source>
        <translation>Server hinzufügen oder löschen</translation>
    </message>
    <message>
        <source>Adds the blank as a new entry, or deletes the shown entry</source>
        <translation>Fügt das Formular als neuen Eintrag hinzu oder löscht den gezeigten Eintrag</translation>
    </message>
    <message>
        <source>The name the server is listed by</source>
        <translation>Der Name, unter dem der Server aufgeführt wird</translation>
    </message>
    <message>
        <source>The server&apos;s port, 2628 for most</source>
        <translation>Der Port des Servers, meist 2628</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>The server sends and takes UTF-8 text</source>
        <translation>Der Server sendet und empfängt UTF-8-Text</translation>
    </message>
    <message>
        <source>The databases fetched from the server</source>
        <translation>Die vom Server abgerufenen Datenbanken</translation>
    </message>
    <message>
        <source>Stores the settings and closes</source>
        <translation>Speichert die Einstellungen und schließt</translation>
    </message>
    <message>
        <source>Closes without storing</source>
        <translation>Schließt, ohne zu speichern</translation>
    </message>
    <message>
        <source>Proxy settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Connect through a proxy</source>
        <translation>Über einen Proxy verbinden</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxy-Adresse</translation>
    </message>
    <message>
        <source>The proxy&apos;s host name or address</source>
        <translation>Hostname oder Adresse des Proxys</translation>
    </message>
    <message>
        <source>Proxy port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <source>The proxy&apos;s port</source>
        <translation>Der Port des Proxys</translation>
    </message>
    <message>
        <source>SOCKS</source>
        <translation>SOCKS</translation>
    </message>
    <message>
        <source>A SOCKS5 proxy</source>
        <translation>Ein SOCKS5-Proxy</translation>
    </message>
    <message>
        <source>HTTP/S</source>
        <translation>HTTP/S</translation>
    </message>
    <message>
        <source>An HTTP proxy that connects with CONNECT</source>
        <translation>Ein HTTP-Proxy, der mit CONNECT verbindet</translation>
    </message>
    <message>
        <source>The proxy asks for a login and password</source>
        <translation>Der Proxy verlangt Benutzername und Passwort</translation>
    </message>
    <message>
        <source>The login for the proxy</source>
        <translation>Der Benutzername für den Proxy</translation>
    </message>
    <message>
        <source>The password for the proxy</source>
        <translation>Das Passwort für den Proxy</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; of server &quot;%2&quot; cannot name a file on Windows: use a host name for this IPv6 address</source>
        <extracomment>%1 is an IPv6 address, %2 the server&apos;s caption.</extracomment>
        <translation>Die Adresse „%1“ des Servers „%2“ kann unter Windows keine Datei benennen: Verwenden Sie für diese IPv6-Adresse einen Hostnamen</translation>
    </message>
</context>
<context>
    <name>lexon::TranscriptLinks</name>
    <message>
        <source>Look up</source>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <source>Look up &quot;%1&quot;</source>
        <translation>„%1“ nachschlagen</translation>
    </message>
</context>
<context>
    <name>lexon::TranscriptView</name>
    <message>
        <source>! Older text removed: the transcript keeps only its newest 16 MiB and 200,000 lines</source>
        <translation>! Älterer Text entfernt: Das Protokoll behält nur die neuesten 16 MiB und 200.000 Zeilen</translation>
    </message>
</context>
<context>
    <name>lexon::TrayIcon</name>
    <message>
        <source>&amp;Look up selection</source>
        <translation>Auswahl &amp;nachschlagen</translation>
    </message>
    <message>
        <source>&amp;Show Lexon</source>
        <translation>Lexon &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>Ein&amp;stellungen …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>lexon::WordsBar</name>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>How the server finds the words</source>
        <translation>Wie der Server die Wörter findet</translation>
    </message>
    <message>
        <source>Text to find words for</source>
        <translation>Text, zu dem Wörter gefunden werden</translation>
    </message>
    <message>
        <source>Enter: find the words, Esc: close</source>
        <translation>Eingabetaste: Wörter finden, Esc: schließen</translation>
    </message>
    <message>
        <source>Asking the server...</source>
        <translation>Der Server wird gefragt …</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>A strategy in the list: %1 is its name, %2 the server&apos;s description of it.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The server offers no strategies</source>
        <translation>Der Server bietet keine Strategien an</translation>
    </message>
    <message>
        <source>Find words:</source>
        <translation>Wörter finden:</translation>
    </message>
    <message>
        <source>Pick one server to find words</source>
        <translation>Einen Server wählen, um Wörter zu finden</translation>
    </message>
</context>
</TS>
