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
        <source>! Server did not greet; commands not sent</source>
        <translation>! Der Server hat sich nicht gemeldet; Befehle nicht gesendet</translation>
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
        <source>&gt; Similar words: %1</source>
        <extracomment>%1 is the list of words, each in braces, which make it a link.</extracomment>
        <translation>&gt; Ähnliche Wörter: %1</translation>
    </message>
    <message>
        <source>! Settings not saved: the settings files were damaged when read</source>
        <translation>! Einstellungen nicht gespeichert: Die Einstellungsdateien waren beim Lesen beschädigt</translation>
    </message>
    <message>
        <source>All dics</source>
        <translation>Alle Wörterbücher</translation>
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
        <source>Usage: lexon [--selection | WORD | dict://URL]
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
  --help        show this help and exit
  --version     show the version and exit

One window serves each settings folder: when it runs already, lexon hands the
request to it, brings it to the front and exits at once.
A look-up given while no connection is up connects to the selected server first.
</source>
        <extracomment>Keep the options, WORD, URL and the URL forms as they are; keep lines within 80 columns.</extracomment>
        <translation>Aufruf: lexon [--selection | WORD | dict://URL]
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
  --help        diese Hilfe anzeigen und beenden
  --version     die Version anzeigen und beenden

Zu jedem Einstellungsordner gehört ein Fenster: Läuft es bereits, übergibt lexon
ihm die Anfrage, holt es nach vorn und beendet sich sofort.
Eine Suche ohne bestehende Verbindung verbindet zuerst mit dem ausgewählten
Server.
</translation>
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
        <source>! The selection is too long to look up</source>
        <translation>! Die Auswahl ist zu lang zum Nachschlagen</translation>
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
        <translation>Hinzu/Entf</translation>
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
</context>
<context>
    <name>lexon::TranscriptLinks</name>
    <message>
        <source>Look up</source>
        <translation>Nachschlagen</translation>
    </message>
</context>
<context>
    <name>lexon::TranscriptView</name>
    <message>
        <source>! Older text removed: the transcript keeps only its newest 16 MiB and 200,000 lines</source>
        <translation>! Älterer Text entfernt: Das Protokoll behält nur die neuesten 16 MiB und 200.000 Zeilen</translation>
    </message>
</context>
</TS>
