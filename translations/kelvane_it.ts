<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BurstStatistics</name>
    <message>
        <source>instrument: %1</source>
        <translation>strumento: %1</translation>
    </message>
    <message>
        <source>The stored measurements give another figure than the instrument sent, beyond the decimals it showed: some measurements may have been lost or changed.</source>
        <translation>Le misure registrate danno un valore diverso da quello inviato dallo strumento, oltre i decimali che mostrava: alcune misure potrebbero essere andate perse o modificate.</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistiche:</translation>
    </message>
    <message>
        <source>of the stored measurements</source>
        <translation>delle misure registrate</translation>
    </message>
    <message>
        <source>Counted:</source>
        <translation>Conteggiate:</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimo:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Massimo:</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation>Deviazione standard:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Escursione:</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Raffica</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Kelvane Exploitation software</source>
        <translation>Informazioni sul software di gestione Kelvane</translation>
    </message>
    <message>
        <source>Exploitation software for microhmmeters QX50, QX61,QX62, QX63  et QX64</source>
        <translation>Software di gestione per microohmmetri QX50, QX61, QX62, QX63 e QX64</translation>
    </message>
    <message>
        <source>About the instrument...</source>
        <translation>Informazioni sullo strumento...</translation>
    </message>
</context>
<context>
    <name>CBurstList</name>
    <message>
        <source>Bursts of the graph</source>
        <translation>Raffiche del grafico</translation>
    </message>
</context>
<context>
    <name>CConfigEmettreQX62_QX64</name>
    <message>
        <source>Emettre les configurations à l&apos;instrument</source>
        <translation>Invia le configurazioni allo strumento</translation>
    </message>
    <message>
        <source>Configuration n°%1 :</source>
        <translation>Configurazione n. %1:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CConfigQX6X</name>
    <message>
        <source>Configuration &apos;%1&apos;</source>
        <translation>Configurazione &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Current / Range</source>
        <translation>Corrente / portata</translation>
    </message>
    <message>
        <source>Measurement cycle / Memory</source>
        <translation>Ciclo di misura / memoria</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limiti</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>The 10A current cannot be established continuously.

The CONTINUOUS Mode will be replaced by PULSED</source>
        <translation>La corrente di 10 A non può essere erogata in continuo.

La modalità CONTINUA sarà sostituita da IMPULSI</translation>
    </message>
</context>
<context>
    <name>CCursorStatsPanel</name>
    <message>
        <source>N°</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Raffica</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Dev. std.</translation>
    </message>
    <message>
        <source>Slope /s</source>
        <translation>Pendenza /s</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>The measurements of the ticked bursts between the two cursors (the whole burst on the side of a cursor that is off); the slope is that of the least-squares line, in the burst&apos;s unit per second.</source>
        <translation>Le misure delle raffiche spuntate comprese tra i due cursori (l&apos;intera raffica dal lato di un cursore disattivato); la pendenza è quella della retta dei minimi quadrati, nell&apos;unità della raffica al secondo.</translation>
    </message>
    <message>
        <source>Statistics between the cursors</source>
        <translation>Statistiche tra i cursori</translation>
    </message>
</context>
<context>
    <name>CDlgCommentaire</name>
    <message>
        <source>Enter comment for this test:</source>
        <translation>Commento per questa prova:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CDlgCompteurEtalonnage</name>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Adjustment counters</source>
        <translation>Contatori di regolazione</translation>
    </message>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>5 mOhm</source>
        <translation>5 mOhm</translation>
    </message>
    <message>
        <source>25 mOhm</source>
        <translation>25 mOhm</translation>
    </message>
    <message>
        <source>250 mOhm</source>
        <translation>250 mOhm</translation>
    </message>
    <message>
        <source>2500 mOhm</source>
        <translation>2500 mOhm</translation>
    </message>
    <message>
        <source>25 Ohm</source>
        <translation>25 Ohm</translation>
    </message>
    <message>
        <source>250 Ohm</source>
        <translation>250 Ohm</translation>
    </message>
    <message>
        <source>2500 Ohm</source>
        <translation>2500 Ohm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CDlgConnexion</name>
    <message>
        <source>%1 (not present)</source>
        <translation>%1 (assente)</translation>
    </message>
    <message>
        <source>serial no. %1</source>
        <translation>n. di serie %1</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>The serial device behind this port</source>
        <translation>Il dispositivo seriale associato a questa porta</translation>
    </message>
    <message>
        <source>device path, e.g. /dev/ttyUSB0</source>
        <translation>percorso del dispositivo, es. /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>List the serial devices again</source>
        <translation>Elenca di nuovo i dispositivi seriali</translation>
    </message>
    <message>
        <source>Serial port:</source>
        <translation>Porta seriale:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Communication speed : (Bauds)</source>
        <translation>Velocità di comunicazione: (baud)</translation>
    </message>
    <message>
        <source>Serial device</source>
        <translation>Dispositivo seriale</translation>
    </message>
</context>
<context>
    <name>CDlgEntetePied</name>
    <message>
        <source>Enter the text you want to be printed in each section.
Use the buttons in order to insert the page number, date, hour or file name at the cursor position</source>
        <translation>Inserire il testo da stampare in ogni sezione.
I pulsanti inseriscono numero di pagina, data, ora o nome del file nella posizione del cursore</translation>
    </message>
    <message>
        <source>Inserts %1</source>
        <translation>Inserisce %1</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Left: Section :</source>
        <translation>Sezione sinistra:</translation>
    </message>
    <message>
        <source>Central Section :</source>
        <translation>Sezione centrale:</translation>
    </message>
    <message>
        <source>Right Section :</source>
        <translation>Sezione destra:</translation>
    </message>
</context>
<context>
    <name>CDlgEtalonnage</name>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>5 mOhm</source>
        <translation>5 mOhm</translation>
    </message>
    <message>
        <source>25 mOhm</source>
        <translation>25 mOhm</translation>
    </message>
    <message>
        <source>250 mOhm</source>
        <translation>250 mOhm</translation>
    </message>
    <message>
        <source>2500 mOhm</source>
        <translation>2500 mOhm</translation>
    </message>
    <message>
        <source>25 Ohm</source>
        <translation>25 Ohm</translation>
    </message>
    <message>
        <source>250 Ohm</source>
        <translation>250 Ohm</translation>
    </message>
    <message>
        <source>2500 Ohm</source>
        <translation>2500 Ohm</translation>
    </message>
    <message>
        <source>Launch measurements</source>
        <translation>Avvia misure</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Save adjust point</source>
        <translation>Salva punto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Quit and control</source>
        <translation>Esci e verifica</translation>
    </message>
    <message>
        <source>Gain and Offset calculation</source>
        <translation>Calcolo di guadagno e offset</translation>
    </message>
    <message>
        <source>Counter...</source>
        <translation>Contatori...</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Serial number :</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>Last adjustment date :</source>
        <translation>Data ultima regolazione:</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Portata</translation>
    </message>
    <message>
        <source>True value of the connected resistance:</source>
        <translation>Valore vero della resistenza collegata:</translation>
    </message>
    <message>
        <source>Measurements number </source>
        <translation>Numero di misure </translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Measurements average:</source>
        <translation>Media delle misure:</translation>
    </message>
    <message>
        <source>New calculated value :</source>
        <translation>Nuovo valore calcolato:</translation>
    </message>
    <message>
        <source>Eeprom Value :</source>
        <translation>Valore EEPROM:</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>Guadagno:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>The true value is not a number. Type the temperature applied to the PT100 input, then save the point again.</source>
        <translation>Il valore vero non è un numero. Digitare la temperatura applicata all&apos;ingresso PT100, poi salvare di nuovo il punto.</translation>
    </message>
    <message>
        <source>The true value must be a number greater than 0. Type the value of the connected resistance, then save the point again.</source>
        <translation>Il valore vero deve essere un numero maggiore di 0. Digitare il valore della resistenza collegata, poi salvare di nuovo il punto.</translation>
    </message>
    <message>
        <source>The measurements average is 0 or not a number: nothing was sent to the instrument. Check the connections and launch the measurements again.</source>
        <translation>La media delle misure è 0 o non è un numero: nulla è stato inviato allo strumento. Controllare i collegamenti e avviare di nuovo le misure.</translation>
    </message>
    <message>
        <source>the measurements average is 0 or not a number. Launch the measurements again.</source>
        <translation>la media delle misure è 0 o non è un numero. Avviare di nuovo le misure.</translation>
    </message>
    <message>
        <source>the PT100 input needs its first point. Save a first point, then measure the second one.</source>
        <translation>l&apos;ingresso PT100 richiede prima il primo punto. Salvare un primo punto, poi misurare il secondo.</translation>
    </message>
    <message>
        <source>both PT100 points have the same measured value. Measure the second point at another temperature.</source>
        <translation>i due punti PT100 hanno lo stesso valore misurato. Misurare il secondo punto a un&apos;altra temperatura.</translation>
    </message>
    <message>
        <source>The gain and offset cannot be calculated: %1</source>
        <translation>Impossibile calcolare guadagno e offset: %1</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misure</translation>
    </message>
    <message>
        <source>New calculated gain</source>
        <translation>Nuovo guadagno calcolato</translation>
    </message>
    <message>
        <source>Gain in the EEPROM</source>
        <translation>Guadagno nella EEPROM</translation>
    </message>
    <message>
        <source>New calculated offset</source>
        <translation>Nuovo offset calcolato</translation>
    </message>
    <message>
        <source>Offset in the EEPROM</source>
        <translation>Offset nella EEPROM</translation>
    </message>
</context>
<context>
    <name>CDlgFileNew</name>
    <message>
        <source>New document</source>
        <translation>Nuovo documento</translation>
    </message>
    <message>
        <source>Read QX50 memories </source>
        <translation>Leggi memorie QX50 </translation>
    </message>
    <message>
        <source>Create an empty document</source>
        <translation>Crea un documento vuoto</translation>
    </message>
    <message>
        <source>Reading the instrument memory</source>
        <translation>Lettura della memoria dello strumento</translation>
    </message>
    <message>
        <source>QX50 documents</source>
        <translation>Documenti QX50</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source> are not part of this version of Kelvane.</source>
        <translation> non fanno parte di questa versione di Kelvane.</translation>
    </message>
</context>
<context>
    <name>CDlgIdentification</name>
    <message>
        <source>Identification</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <source>Enter code:</source>
        <translation>Codice:</translation>
    </message>
</context>
<context>
    <name>CDlgInstrChoix</name>
    <message>
        <source>Do not ask in the future</source>
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>Select the instrument</source>
        <translation>Selezione dello strumento</translation>
    </message>
</context>
<context>
    <name>CDlgLectureMemoire</name>
    <message>
        <source>Read &amp;selected objects</source>
        <translation>Leggi oggetti &amp;selezionati</translation>
    </message>
    <message>
        <source>Read &amp;all objects</source>
        <translation>Leggi &amp;tutti gli oggetti</translation>
    </message>
    <message>
        <source>Delete &amp;selected objects</source>
        <translation>Cancella oggetti &amp;selezionati</translation>
    </message>
    <message>
        <source>Delete &amp;all objects</source>
        <translation>Cancella &amp;tutti gli oggetti</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Memory used:</source>
        <translation>Memoria occupata:</translation>
    </message>
    <message>
        <source>Memories :</source>
        <translation>Memorie:</translation>
    </message>
    <message>
        <source>The instrument&apos;s memory directory is not valid.</source>
        <translation>L&apos;indice della memoria dello strumento non è valido.</translation>
    </message>
    <message>
        <source>The instrument memory holds no object: there is nothing to read.</source>
        <translation>La memoria dello strumento non contiene oggetti: non c&apos;è nulla da leggere.</translation>
    </message>
    <message>
        <source>The instrument memory could not be listed, so there is nothing to read.
Check the instrument and its connection, then choose Read memories... again.</source>
        <translation>Impossibile elencare il contenuto della memoria dello strumento: non c&apos;è nulla da leggere.
Controllare lo strumento e il collegamento, poi scegliere di nuovo Leggi memorie...</translation>
    </message>
    <message>
        <source>Obj %1</source>
        <translation>Ogg %1</translation>
    </message>
</context>
<context>
    <name>CDlgMeas</name>
    <message>
        <source>5 mOhm</source>
        <translation>5 mOhm</translation>
    </message>
    <message>
        <source>25 mOhm</source>
        <translation>25 mOhm</translation>
    </message>
    <message>
        <source>250 mOhm</source>
        <translation>250 mOhm</translation>
    </message>
    <message>
        <source>2 500 mOhm</source>
        <translation>2 500 mOhm</translation>
    </message>
    <message>
        <source>25 Ohm</source>
        <translation>25 Ohm</translation>
    </message>
    <message>
        <source>250 Ohm</source>
        <translation>250 Ohm</translation>
    </message>
    <message>
        <source>2 500 Ohm</source>
        <translation>2 500 Ohm</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>&amp;Measurement value:</source>
        <translation>Valore &amp;misurato:</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Portata</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CDlgMenuDemarrage</name>
    <message>
        <source>Do not display this dialog box in future</source>
        <translation>Non mostrare più questa finestra</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>Cosa si desidera fare?</translation>
    </message>
    <message>
        <source>Read QX50 memories</source>
        <translation>Leggi memorie QX50</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Apri un documento esistente</translation>
    </message>
</context>
<context>
    <name>CDlgOptions</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>The language changes at the next start of Kelvane.</source>
        <translation>La lingua cambia al prossimo avvio di Kelvane.</translation>
    </message>
</context>
<context>
    <name>CDlgParamImp</name>
    <message>
        <source>Selected object</source>
        <translation>Oggetto selezionato</translation>
    </message>
    <message>
        <source>All objects</source>
        <translation>Tutti gli oggetti</translation>
    </message>
    <message>
        <source>All columns</source>
        <translation>Tutte le colonne</translation>
    </message>
    <message>
        <source>Statistics of the objects</source>
        <translation>Statistiche degli oggetti</translation>
    </message>
    <message>
        <source>Customize Header...</source>
        <translation>Personalizza intestazione...</translation>
    </message>
    <message>
        <source>Customized Footer...</source>
        <translation>Personalizza piè di pagina...</translation>
    </message>
    <message>
        <source>Print  Options</source>
        <translation>Opzioni di stampa</translation>
    </message>
    <message>
        <source>  when all colums are selected)</source>
        <translation>  se tutte le colonne sono selezionate)</translation>
    </message>
    <message>
        <source>Pages after the table with the tests, measures, errors, crossed thresholds, minimum, maximum, mean, standard deviation and span of each object</source>
        <translation>Pagine dopo la tabella con prove, misure, errori, soglie superate, minimo, massimo, media, deviazione standard ed escursione di ogni oggetto</translation>
    </message>
    <message>
        <source> Object / Test Number</source>
        <translation> Oggetto / numero di prova</translation>
    </message>
    <message>
        <source> Measurement Value</source>
        <translation> Valore misurato</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unità</translation>
    </message>
    <message>
        <source>Measurement Type </source>
        <translation>Tipo di misura </translation>
    </message>
    <message>
        <source>Threshold 1</source>
        <translation>Soglia 1</translation>
    </message>
    <message>
        <source>Threshold 2</source>
        <translation>Soglia 2</translation>
    </message>
    <message>
        <source>Reference Temperature </source>
        <translation>Temperatura di riferimento </translation>
    </message>
    <message>
        <source>Ambiente Temperature </source>
        <translation>Temperatura ambiente </translation>
    </message>
    <message>
        <source>Measured / Manual input Temperature</source>
        <translation>Temperatura misurata / immessa</translation>
    </message>
    <message>
        <source>Metal type</source>
        <translation>Tipo di metallo</translation>
    </message>
    <message>
        <source>Metal Alpha Value</source>
        <translation>Alfa del metallo</translation>
    </message>
    <message>
        <source>Comment(Only 16 characters are printed</source>
        <translation>Commento (si stampano solo 16 caratteri</translation>
    </message>
</context>
<context>
    <name>CDlgProgrammation</name>
    <message>
        <source>No Inductive</source>
        <translation>Non induttivo</translation>
    </message>
    <message>
        <source>Inductive</source>
        <translation>Induttivo</translation>
    </message>
    <message>
        <source>Auto no Inductive</source>
        <translation>Auto non induttivo</translation>
    </message>
    <message>
        <source>5 mOhm</source>
        <translation>5 mOhm</translation>
    </message>
    <message>
        <source>25 mOhm</source>
        <translation>25 mOhm</translation>
    </message>
    <message>
        <source>250 mOhm</source>
        <translation>250 mOhm</translation>
    </message>
    <message>
        <source>2 500 mOhm</source>
        <translation>2 500 mOhm</translation>
    </message>
    <message>
        <source>25 Ohm</source>
        <translation>25 Ohm</translation>
    </message>
    <message>
        <source>250 Ohm</source>
        <translation>250 Ohm</translation>
    </message>
    <message>
        <source>2 500 Ohm</source>
        <translation>2 500 Ohm</translation>
    </message>
    <message>
        <source>Lock programming</source>
        <translation>Blocca programmazione</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Invia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Tipo di misura</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Portata</translation>
    </message>
    <message>
        <source>Threshold &amp;1</source>
        <translation>Soglia &amp;1</translation>
    </message>
    <message>
        <source>Threshold &amp;2</source>
        <translation>Soglia &amp;2</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>mOhm</source>
        <translation>mOhm</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Valore:</translation>
    </message>
    <message>
        <source>Way :</source>
        <translation>Verso:</translation>
    </message>
    <message>
        <source>Beeper :</source>
        <translation>Cicalino:</translation>
    </message>
    <message>
        <source>Resistance value for a definite temperature display</source>
        <translation>Visualizzazione della resistenza riportata a una temperatura</translation>
    </message>
    <message>
        <source>User input value</source>
        <translation>Valore immesso</translation>
    </message>
    <message>
        <source>Measured by PT100</source>
        <translation>Misurata da PT100</translation>
    </message>
    <message>
        <source>Copper        Alpha =    3.93 e-3</source>
        <translation>Rame            Alpha =    3.93 e-3</translation>
    </message>
    <message>
        <source>Aluminium    Alpha =    4.03 e-3</source>
        <translation>Alluminio     Alpha =    4.03 e-3</translation>
    </message>
    <message>
        <source>Other,          Alpha =</source>
        <translation>Altro,          Alpha =</translation>
    </message>
    <message>
        <source>Display resistance value at:</source>
        <translation>Mostra la resistenza a:</translation>
    </message>
    <message>
        <source>Ambient temperature :</source>
        <translation>Temperatura ambiente:</translation>
    </message>
    <message>
        <source>Metal :</source>
        <translation>Metallo:</translation>
    </message>
    <message>
        <source>e-3</source>
        <translation>e-3</translation>
    </message>
    <message>
        <source>Programming sent to the instrument</source>
        <translation>Programmazione inviata allo strumento</translation>
    </message>
    <message>
        <source>Threshold 1 value</source>
        <translation>Valore della soglia 1</translation>
    </message>
    <message>
        <source>Threshold 2 value</source>
        <translation>Valore della soglia 2</translation>
    </message>
    <message>
        <source>Temperature the resistance is shown at</source>
        <translation>Temperatura a cui è mostrata la resistenza</translation>
    </message>
    <message>
        <source>Ambient temperature entered by the user</source>
        <translation>Temperatura ambiente immessa dall&apos;utente</translation>
    </message>
    <message>
        <source>Alpha coefficient of the other metal</source>
        <translation>Coefficiente alfa dell&apos;altro metallo</translation>
    </message>
</context>
<context>
    <name>CDlgSelBursts</name>
    <message>
        <source>Salves mémorisées dans l&apos;instrument</source>
        <translation>Raffiche memorizzate nello strumento</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Raffica</translation>
    </message>
    <message>
        <source>Mesurements count</source>
        <translation>Numero di misure</translation>
    </message>
    <message>
        <source>Measurement current</source>
        <translation>Corrente di misura</translation>
    </message>
    <message>
        <source>Burst %1</source>
        <translation>Raffica %1</translation>
    </message>
    <message>
        <source>Lire les salves sélectionnées sans les effacer de la mémoire de l&apos;instrument</source>
        <translation>Leggi le raffiche selezionate senza cancellarle dalla memoria dello strumento</translation>
    </message>
    <message>
        <source>Lire les salves sélectionnées et les effacer de la mémoire de l&apos;instrument</source>
        <translation>Leggi le raffiche selezionate e cancellale dalla memoria dello strumento</translation>
    </message>
    <message>
        <source>Effacer les salves sélectionnées sans les lire</source>
        <translation>Cancella le raffiche selezionate senza leggerle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bursts in the instrument memory</source>
        <translation>Raffiche nella memoria dello strumento</translation>
    </message>
</context>
<context>
    <name>CDocManager</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>%1
This is not a kind of document that Kelvane can open in this mode.

Kelvane opens QX50 documents (.d50) when it runs for the QX50, and QX6x documents (.qx6) when it runs for a QX6x model. File &gt; Instrument selection... changes the instrument for the next start.</source>
        <translation>%1
Kelvane non può aprire questo tipo di documento in questa modalità.

Kelvane apre i documenti QX50 (.d50) quando funziona per il QX50 e i documenti QX6x (.qx6) quando funziona per un modello QX6x. File &gt; Scelta dello strumento... cambia lo strumento per il prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>&quot;%1&quot; cannot be opened: it is not a %2 document, or it is damaged.</source>
        <translation>Impossibile aprire &quot;%1&quot;: non è un documento %2, oppure è danneggiato.</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
</context>
<context>
    <name>CGraphFrame</name>
    <message>
        <source> - Graph</source>
        <translation> - Grafico</translation>
    </message>
</context>
<context>
    <name>CGraphView</name>
    <message>
        <source>Statistics between the cursors</source>
        <translation>Statistiche tra i cursori</translation>
    </message>
    <message>
        <source>Drag a cursor to move it; Ctrl+drag zooms into a rectangle, Shift+drag moves the view, the wheel zooms; right click or Esc shows everything; the arrows, Home and End move the cursor last set</source>
        <translation>Trascinare un cursore per spostarlo; Ctrl+trascinamento ingrandisce un rettangolo, Maiusc+trascinamento sposta la vista, la rotella esegue lo zoom; clic destro o Esc mostra tutto; le frecce, Home e Fine spostano l&apos;ultimo cursore posizionato</translation>
    </message>
    <message>
        <source>%1 is not plotted: its delay between measurements is not a positive number of seconds.</source>
        <translation>%1 non è tracciata: il suo intervallo tra le misure non è un numero positivo di secondi.</translation>
    </message>
    <message>
        <source>%1: 1 measurement that is not a number is not plotted.</source>
        <translation>%1: 1 misura che non è un numero non è tracciata.</translation>
    </message>
    <message>
        <source>%1: %2 measurements that are not numbers are not plotted.</source>
        <translation>%1: %2 misure che non sono numeri non sono tracciate.</translation>
    </message>
    <message>
        <source>Put the selected bursts on scale Y1</source>
        <translation>Porta le raffiche selezionate sulla scala Y1</translation>
    </message>
    <message>
        <source>Put the selected bursts on scale Y2</source>
        <translation>Porta le raffiche selezionate sulla scala Y2</translation>
    </message>
    <message>
        <source>Y scale</source>
        <translation>Scala Y</translation>
    </message>
    <message>
        <source>Auto X</source>
        <translation>Auto X</translation>
    </message>
    <message>
        <source>Global View</source>
        <translation>Vista d&apos;insieme</translation>
    </message>
    <message>
        <source>Connect points</source>
        <translation>Unisci i punti</translation>
    </message>
    <message>
        <source>Display grid</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Cursori</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>Minimo di %1</translation>
    </message>
    <message>
        <source>Maximum of %1</source>
        <translation>Massimo di %1</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Min/Max</translation>
    </message>
    <message>
        <source>Auto %1</source>
        <translation>Auto %1</translation>
    </message>
    <message>
        <source>secondes</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; is not a number.</source>
        <translation>il %1 &quot;%2&quot; non è un numero.</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimo</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>massimo</translation>
    </message>
    <message>
        <source>the minimum is not below the maximum.</source>
        <translation>il minimo non è inferiore al massimo.</translation>
    </message>
    <message>
        <source>the range is too small or too large to be drawn.</source>
        <translation>l&apos;intervallo è troppo piccolo o troppo grande per essere tracciato.</translation>
    </message>
    <message>
        <source>Y%1 keeps its range: %2
Please type two numbers, the minimum below the maximum.</source>
        <translation>Y%1 mantiene la sua scala: %2
Digitare due numeri, il minimo inferiore al massimo.</translation>
    </message>
    <message>
        <source>The printer could not be used: nothing was printed.</source>
        <translation>Impossibile usare la stampante: non è stato stampato nulla.</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Salva grafico come</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Immagine PNG (*.png);;Disegno SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Curve of cursor %1</source>
        <translation>Curva del cursore %1</translation>
    </message>
    <message>
        <source>X of cursor %1</source>
        <translation>X del cursore %1</translation>
    </message>
    <message>
        <source>Y of cursor %1</source>
        <translation>Y del cursore %1</translation>
    </message>
    <message>
        <source>X from cursor 1 to cursor 2</source>
        <translation>X dal cursore 1 al cursore 2</translation>
    </message>
    <message>
        <source>Y from cursor 1 to cursor 2</source>
        <translation>Y dal cursore 1 al cursore 2</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kelvane Help</source>
        <translation>Guida di Kelvane</translation>
    </message>
</context>
<context>
    <name>CInstrumentSession</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento...</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Errore %1</translation>
    </message>
    <message>
        <source>

The program &quot;%1&quot; (process %2) is using this device. Close it and connect again.</source>
        <translation>

Il programma &quot;%1&quot; (processo %2) sta usando questo dispositivo. Chiuderlo e connettersi di nuovo.</translation>
    </message>
    <message>
        <source>

Another program is using this device. Close it and connect again.</source>
        <translation>

Un altro programma sta usando questo dispositivo. Chiuderlo e connettersi di nuovo.</translation>
    </message>
    <message>
        <source>

The device went away: its cable or USB adapter was unplugged. Plug it in again and connect.</source>
        <translation>

Il dispositivo è scomparso: il cavo o l&apos;adattatore USB è stato scollegato. Ricollegarlo e connettersi.</translation>
    </message>
    <message>
        <source>

This device does not exist. Choose another device in the connection dialog.</source>
        <translation>

Questo dispositivo non esiste. Scegliere un altro dispositivo nella finestra di connessione.</translation>
    </message>
    <message>
        <source>

This is not a serial device. Choose another device in the connection dialog.</source>
        <translation>

Questo non è un dispositivo seriale. Scegliere un altro dispositivo nella finestra di connessione.</translation>
    </message>
    <message>
        <source>Your user account may not use this serial device. On most systems serial devices belong to the group &quot;dialout&quot;: join it with
    sudo usermod -aG dialout $USER
then log out and in again.</source>
        <translation>Il proprio account utente non può usare questo dispositivo seriale. Nella maggior parte dei sistemi i dispositivi seriali appartengono al gruppo &quot;dialout&quot;: aggiungersi con
    sudo usermod -aG dialout $USER
poi uscire e rientrare nella sessione.</translation>
    </message>
</context>
<context>
    <name>CKelvane</name>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Disconnected from the instrument.</source>
        <translation>Disconnesso dallo strumento.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Connected to the %1 on %2.</source>
        <translation>Connesso al %1 su %2.</translation>
    </message>
    <message>
        <source>QX50</source>
        <translation>QX50</translation>
    </message>
    <message>
        <source>QX6x family</source>
        <translation>famiglia QX6x</translation>
    </message>
    <message>
        <source>%1
This is a %2 document, and Kelvane runs for the %3.

Switch to the %2 and start Kelvane again with this document?</source>
        <translation>%1
Questo documento è di tipo %2 e Kelvane funziona in modalità %3.

Passare alla modalità %2 e riavviare Kelvane con questo documento?</translation>
    </message>
    <message>
        <source>Kelvane could not be started again. It will run for the %1 from its next start; start it and open %2 again.</source>
        <translation>Impossibile riavviare Kelvane. Dal prossimo avvio funzionerà in modalità %1; avviarlo e aprire di nuovo %2.</translation>
    </message>
    <message>
        <source>

No serial port is chosen. Choose one of COM1 to COM8 in the connection dialog.</source>
        <translation>

Nessuna porta seriale scelta. Scegliere una porta da COM1 a COM8 nella finestra di connessione.</translation>
    </message>
    <message>
        <source>

No line rate is chosen. Choose 4800, 9600 or 19200 baud in the connection dialog.</source>
        <translation>

Nessuna velocità di linea scelta. Scegliere 4800, 9600 o 19200 baud nella finestra di connessione.</translation>
    </message>
    <message>
        <source>

%1: check that the instrument is switched on and connected to this device, and that its line rate is the one chosen (%2 baud).</source>
        <translation>

%1: verificare che lo strumento sia acceso e collegato a questo dispositivo e che la sua velocità di linea sia quella scelta (%2 baud).</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>Instrument selection...</source>
        <translation>Scelta dello strumento...</translation>
    </message>
    <message>
        <source>Choose the instrument kind of the next start</source>
        <translation>Sceglie il tipo di strumento del prossimo avvio</translation>
    </message>
    <message>
        <source>&amp;New...	Ctrl+N</source>
        <translation>&amp;Nuovo...	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Crea un nuovo documento</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Apri...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Apre un documento esistente</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+W</source>
        <translation>&amp;Chiudi	Ctrl+W</translation>
    </message>
    <message>
        <source>Close the active document window</source>
        <translation>Chiude la finestra del documento attivo</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Salva	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Salva il documento attivo</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Imposta&amp;zioni di stampa...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Cambia la stampante e le opzioni di stampa</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>S&amp;tampa...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Stampa il documento attivo</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Antepri&amp;ma di stampa</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Mostra le pagine intere</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Esci	Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Esce dall&apos;applicazione; chiede di salvare i documenti</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Taglia	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard</source>
        <translation>Taglia la selezione e la mette negli appunti</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copia	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the clipboard</source>
        <translation>Copia la selezione e la mette negli appunti</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Incolla	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert clipboard contents</source>
        <translation>Inserisce il contenuto degli appunti</translation>
    </message>
    <message>
        <source>&amp;Connect	Ctrl+I</source>
        <translation>&amp;Connetti	Ctrl+I</translation>
    </message>
    <message>
        <source>Connect to the instrument</source>
        <translation>Si connette allo strumento</translation>
    </message>
    <message>
        <source>&amp;Disconnect	Ctrl+K</source>
        <translation>&amp;Disconnetti	Ctrl+K</translation>
    </message>
    <message>
        <source>Disconnect from the instrument</source>
        <translation>Si disconnette dallo strumento</translation>
    </message>
    <message>
        <source>Program QX50...</source>
        <translation>Programma QX50...</translation>
    </message>
    <message>
        <source>Program the measuring set-up of the instrument</source>
        <translation>Programma l&apos;impostazione di misura dello strumento</translation>
    </message>
    <message>
        <source>Adjustment...</source>
        <translation>Regolazione...</translation>
    </message>
    <message>
        <source>Adjust the measuring ranges (access code)</source>
        <translation>Regola le portate di misura (codice di accesso)</translation>
    </message>
    <message>
        <source>Read memories...</source>
        <translation>Leggi memorie...</translation>
    </message>
    <message>
        <source>Read the objects stored in the instrument</source>
        <translation>Legge gli oggetti registrati nello strumento</translation>
    </message>
    <message>
        <source>Delete memories...</source>
        <translation>Cancella memorie...</translation>
    </message>
    <message>
        <source>Delete objects stored in the instrument</source>
        <translation>Cancella oggetti registrati nello strumento</translation>
    </message>
    <message>
        <source>&amp;New window</source>
        <translation>&amp;Nuova finestra</translation>
    </message>
    <message>
        <source>Open another window on the active document</source>
        <translation>Apre un&apos;altra finestra sul documento attivo</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascata</translation>
    </message>
    <message>
        <source>Arrange the document windows so that they overlap</source>
        <translation>Dispone le finestre dei documenti sovrapposte</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Affianca</translation>
    </message>
    <message>
        <source>Arrange the document windows side by side</source>
        <translation>Dispone le finestre dei documenti affiancate</translation>
    </message>
    <message>
        <source>Ne&amp;xt Window	Ctrl+F6</source>
        <translation>Finestra &amp;successiva	Ctrl+F6</translation>
    </message>
    <message>
        <source>Activate the next document window</source>
        <translation>Attiva la finestra di documento successiva</translation>
    </message>
    <message>
        <source>Pre&amp;vious Window	Ctrl+Shift+F6</source>
        <translation>Finestra &amp;precedente	Ctrl+Shift+F6</translation>
    </message>
    <message>
        <source>Activate the previous document window</source>
        <translation>Attiva la finestra di documento precedente</translation>
    </message>
    <message>
        <source>&amp;Tools Bar</source>
        <translation>Barra degli &amp;strumenti</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostra o nasconde la barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostra o nasconde la barra di stato</translation>
    </message>
    <message>
        <source>&amp;Starting Assistant...</source>
        <translation>&amp;Assistente di avvio...</translation>
    </message>
    <message>
        <source>Show the start-up assistant</source>
        <translation>Mostra l&apos;assistente di avvio</translation>
    </message>
    <message>
        <source>&amp;Searches for help on..</source>
        <translation>&amp;Cerca aiuto su..</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Apre la guida utente</translation>
    </message>
    <message>
        <source>About &amp;Kelvane...</source>
        <translation>Informazioni su &amp;Kelvane...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostra le informazioni sul programma, il numero di versione e il copyright</translation>
    </message>
    <message>
        <source>About ZARN</source>
        <translation>Informazioni su ZARN</translation>
    </message>
    <message>
        <source>About the maker of the instrument</source>
        <translation>Informazioni sul costruttore dello strumento</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>&amp;Guida	F1</translation>
    </message>
    <message>
        <source>Help on an item</source>
        <translation>Guida su un elemento</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Mostra la guida per pulsanti, menu e finestre su cui si fa clic</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Strumento</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Sceglie la lingua del programma</translation>
    </message>
</context>
<context>
    <name>CPropAlarQX6X</name>
    <message>
        <source>On</source>
        <translation>Attivi</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limiti</translation>
    </message>
    <message>
        <source>Limit %1</source>
        <translation>Limite %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Isteresi</translation>
    </message>
    <message>
        <source> Value</source>
        <translation> Valore</translation>
    </message>
    <message>
        <source> Hysteresis</source>
        <translation> Isteresi</translation>
    </message>
</context>
<context>
    <name>CPropCurCalQX6X</name>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Portata</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reference voltage:</source>
        <translation>Tensione di riferimento:</translation>
    </message>
    <message>
        <source>Reference resistance:</source>
        <translation>Resistenza di riferimento:</translation>
    </message>
    <message>
        <source>Current mode</source>
        <translation>Modo di corrente</translation>
    </message>
    <message>
        <source>Unit of the reference resistance</source>
        <translation>Unità della resistenza di riferimento</translation>
    </message>
</context>
<context>
    <name>CPropDiversQX6X</name>
    <message>
        <source>R0 Value</source>
        <translation>Valore R0</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Misurato</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source> Analog Output</source>
        <translation> Uscita analogica</translation>
    </message>
    <message>
        <source>2.5V Output</source>
        <translation>Uscita 2,5 V</translation>
    </message>
    <message>
        <source>0V Output</source>
        <translation>Uscita 0 V</translation>
    </message>
    <message>
        <source>Ohm/km Display</source>
        <translation>Mostra Ohm/km</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Cable length:</source>
        <translation>Lunghezza del cavo:</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>metri</translation>
    </message>
    <message>
        <source>Strands count:</source>
        <translation>Numero di trefoli:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Relative Measurements:</source>
        <translation>Misure relative:</translation>
    </message>
    <message>
        <source>Analog Limitation:</source>
        <translation>Limitazione analogica:</translation>
    </message>
    <message>
        <source>Special Function:</source>
        <translation>Funzione speciale:</translation>
    </message>
    <message>
        <source>R0 Value:</source>
        <translation>Valore R0:</translation>
    </message>
    <message>
        <source>2.5V Output R =</source>
        <translation>Uscita 2,5 V R =</translation>
    </message>
    <message>
        <source>0V Output R =</source>
        <translation>Uscita 0 V R =</translation>
    </message>
</context>
<context>
    <name>CPropMemQX6X</name>
    <message>
        <source>no limit</source>
        <translation>senza limite</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Measurements count:</source>
        <translation>Numero di misure:</translation>
    </message>
    <message>
        <source>Delay after start:</source>
        <translation>Ritardo dopo l&apos;avvio:</translation>
    </message>
    <message>
        <source>Current settling time:</source>
        <translation>Tempo di assestamento corrente:</translation>
    </message>
    <message>
        <source>Delay between measurements:</source>
        <translation>Intervallo tra le misure:</translation>
    </message>
    <message>
        <source>Memory recording:</source>
        <translation>Memorizzazione:</translation>
    </message>
</context>
<context>
    <name>CPropTempQX6X</name>
    <message>
        <source>Ambiant temperature:</source>
        <translation>Temperatura ambiente:</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Misurata</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Temperature coefficient:</source>
        <translation>Coefficiente di temperatura:</translation>
    </message>
    <message>
        <source>Rt Memory selection:</source>
        <translation>Scelta memoria Rt:</translation>
    </message>
    <message>
        <source>Temperature compensation/ Heating Measurement:</source>
        <translation>Compensazione in temperatura / misura di riscaldamento:</translation>
    </message>
    <message>
        <source>Measurement Period:</source>
        <translation>Periodo di misura:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
</context>
<context>
    <name>CQX50Commands</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con &amp;nome...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Commen&amp;t...</source>
        <translation>Co&amp;mmento...</translation>
    </message>
</context>
<context>
    <name>CQX50Document</name>
    <message>
        <source>Reading the instrument memory...</source>
        <translation>Lettura della memoria dello strumento...</translation>
    </message>
    <message>
        <source>Object %1, test %2 of %3
%4 tests read, %5 left</source>
        <translation>Oggetto %1, prova %2 di %3
%4 prove lette, %5 rimanenti</translation>
    </message>
    <message>
        <source>The instrument memory changed since it was listed:
%1</source>
        <translation>La memoria dello strumento è cambiata da quando è stata elencata:
%1</translation>
    </message>
    <message>
        <source>1 object was read completely. Do you want to keep it?</source>
        <translation>1 oggetto è stato letto completamente. Conservarlo?</translation>
    </message>
    <message>
        <source>%1 objects were read completely. Do you want to keep them?</source>
        <translation>%1 oggetti sono stati letti completamente. Conservarli?</translation>
    </message>
    <message>
        <source>

Reading stopped at object %1.</source>
        <translation>

Lettura interrotta all&apos;oggetto %1.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Lettura annullata.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>CQX50ListView</name>
    <message>
        <source>Measurement error %1: the instrument could not measure and stored its error code instead of a value. The thresholds were not checked.</source>
        <translation>Errore di misura %1: lo strumento non ha potuto misurare e ha registrato il proprio codice di errore invece di un valore. Le soglie non sono state controllate.</translation>
    </message>
    <message>
        <source>Threshold 1 crossed</source>
        <translation>Soglia 1 superata</translation>
    </message>
    <message>
        <source>Threshold 2 crossed</source>
        <translation>Soglia 2 superata</translation>
    </message>
    <message>
        <source>Both thresholds crossed</source>
        <translation>Entrambe le soglie superate</translation>
    </message>
    <message>
        <source>No threshold crossed</source>
        <translation>Nessuna soglia superata</translation>
    </message>
    <message>
        <source>No threshold active</source>
        <translation>Nessuna soglia attiva</translation>
    </message>
    <message>
        <source>Err: the test&apos;s data hold a code or value this field cannot show (an unknown range, type or metal, or a threshold too wide for its unit). The data are kept as they are.</source>
        <translation>Err: i dati della prova contengono un codice o un valore che questo campo non può mostrare (portata, tipo o metallo sconosciuto, o soglia troppo ampia per la sua unità). I dati sono conservati così come sono.</translation>
    </message>
    <message>
        <source>&amp;Cut	Ctrl+X</source>
        <translation>&amp;Taglia	Ctrl+X</translation>
    </message>
    <message>
        <source>Co&amp;py	Ctrl+C</source>
        <translation>&amp;Copia	Ctrl+C</translation>
    </message>
    <message>
        <source>P&amp;aste	Ctrl+V</source>
        <translation>&amp;Incolla	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation>&amp;Elimina	Del</translation>
    </message>
    <message>
        <source>Commen&amp;t...	Ctrl+T</source>
        <translation>Co&amp;mmento...	Ctrl+T</translation>
    </message>
    <message>
        <source>The clipboard holds no QX50 tests.</source>
        <translation>Gli appunti non contengono prove QX50.</translation>
    </message>
    <message>
        <source>The QX50 tests on the clipboard are damaged: %1</source>
        <translation>Le prove QX50 negli appunti sono danneggiate: %1</translation>
    </message>
    <message>
        <source>Tests of the selected object</source>
        <translation>Prove dell&apos;oggetto selezionato</translation>
    </message>
</context>
<context>
    <name>CQX50StatsPanel</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Prove</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Misurate</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Crossed 1</source>
        <translation>Superata 1</translation>
    </message>
    <message>
        <source>Crossed 2</source>
        <translation>Superata 2</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Dev. std.</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Escursione</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Crossed 1 and Crossed 2 count the tests whose threshold 1 or 2 is on and was crossed; the figures are those of the tests with a measure.</source>
        <translation>Superata 1 e Superata 2 contano le prove la cui soglia 1 o 2 è attiva ed è stata superata; i valori sono quelli delle prove con una misura.</translation>
    </message>
    <message>
        <source>Whole document</source>
        <translation>Intero documento</translation>
    </message>
    <message>
        <source>No object selected</source>
        <translation>Nessun oggetto selezionato</translation>
    </message>
    <message>
        <source>Statistics of the objects</source>
        <translation>Statistiche degli oggetti</translation>
    </message>
</context>
<context>
    <name>CQX50TreeView</name>
    <message>
        <source>, 1 error</source>
        <translation>, 1 errore</translation>
    </message>
    <message>
        <source>, %1 errors</source>
        <translation>, %1 errori</translation>
    </message>
    <message>
        <source>%1 of the %2 tests of this object are measurement errors (&quot;Err&quot; in the Measure column): the instrument could not measure them.</source>
        <translation>%1 delle %2 prove di questo oggetto sono errori di misura (&quot;Err&quot; nella colonna Misura): lo strumento non ha potuto misurarle.</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source> (%1 tests)</source>
        <translation> (%1 prove)</translation>
    </message>
    <message>
        <source>Objects of the document</source>
        <translation>Oggetti del documento</translation>
    </message>
</context>
<context>
    <name>CQX6xCommands</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Chiude il documento attivo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con &amp;nome...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Salva il documento attivo con un nuovo nome</translation>
    </message>
</context>
<context>
    <name>CQX6xDoc</name>
    <message>
        <source>Reading the bursts...</source>
        <translation>Lettura delle raffiche...</translation>
    </message>
    <message>
        <source>Reading burst %1 of %2 (Burst %3)
%4 of %5 measurements read</source>
        <translation>Lettura della raffica %1 di %2 (Raffica %3)
%4 misure lette su %5</translation>
    </message>
    <message>
        <source>1 burst erased from the instrument</source>
        <translation>1 raffica cancellata dallo strumento</translation>
    </message>
    <message>
        <source>%1 bursts erased from the instrument</source>
        <translation>%1 raffiche cancellate dallo strumento</translation>
    </message>
    <message>
        <source>The document was closed during the reading: the bursts read are not kept, and no burst has been erased from the instrument memory.</source>
        <translation>Il documento è stato chiuso durante la lettura: le raffiche lette non vengono conservate e nessuna raffica è stata cancellata dalla memoria dello strumento.</translation>
    </message>
    <message>
        <source>%1 of %2 bursts read; reading cancelled</source>
        <translation>%1 raffiche lette su %2; lettura annullata</translation>
    </message>
    <message>
        <source>1 burst read</source>
        <translation>1 raffica letta</translation>
    </message>
    <message>
        <source>%1 bursts read</source>
        <translation>%1 raffiche lette</translation>
    </message>
    <message>
        <source>The device went away: its cable or USB adapter was unplugged. %1 of %2 bursts read are kept in the document, and none was erased. Plug the instrument in again and connect with Instrument &gt; Connect.</source>
        <translation>Il dispositivo è scomparso: il cavo o l&apos;adattatore USB è stato scollegato. %1 delle %2 raffiche lette sono conservate nel documento e nessuna è stata cancellata. Ricollegare lo strumento e connettersi con Strumento &gt; Connetti.</translation>
    </message>
    <message>
        <source>The reading was cancelled: no burst has been erased from the instrument memory.</source>
        <translation>La lettura è stata annullata: nessuna raffica è stata cancellata dalla memoria dello strumento.</translation>
    </message>
    <message>
        <source>The document holding the bursts read is not saved, so no burst has been erased from the instrument memory.
Save the document, then erase the bursts.</source>
        <translation>Il documento con le raffiche lette non è salvato, quindi nessuna raffica è stata cancellata dalla memoria dello strumento.
Salvare il documento, poi cancellare le raffiche.</translation>
    </message>
    <message>
        <source>1 burst read and erased from the instrument</source>
        <translation>1 raffica letta e cancellata dallo strumento</translation>
    </message>
    <message>
        <source>%1 bursts read, %2 erased from the instrument</source>
        <translation>%1 raffiche lette, %2 cancellate dallo strumento</translation>
    </message>
    <message>
        <source>The instrument&apos;s burst memory is erased</source>
        <translation>La memoria delle raffiche dello strumento è cancellata</translation>
    </message>
    <message>
        <source>Configuration &apos;%1&apos; sent to memory %2</source>
        <translation>Configurazione &apos;%1&apos; inviata alla memoria %2</translation>
    </message>
    <message>
        <source>%1 configurations sent to the instrument&apos;s memories</source>
        <translation>%1 configurazioni inviate alle memorie dello strumento</translation>
    </message>
    <message>
        <source>1 configuration read</source>
        <translation>1 configurazione letta</translation>
    </message>
    <message>
        <source>%1 configurations read</source>
        <translation>%1 configurazioni lette</translation>
    </message>
    <message>
        <source>Configuration &apos;%1&apos; sent to the instrument</source>
        <translation>Configurazione &apos;%1&apos; inviata allo strumento</translation>
    </message>
    <message>
        <source>Send to the instrument configuration &apos;%1&apos; ?</source>
        <translation>Inviare allo strumento la configurazione &apos;%1&apos;?</translation>
    </message>
</context>
<context>
    <name>CQX6xFrame</name>
    <message>
        <source>Folders cannot nest more than %1 deep.</source>
        <translation>Le cartelle non possono essere annidate su più di %1 livelli.</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete these %1 elements</source>
        <translation>Confermare l&apos;eliminazione di questi %1 elementi</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete folder &quot;%1&quot;</source>
        <translation>Confermare l&apos;eliminazione della cartella &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete configuration &quot;%1&quot;</source>
        <translation>Confermare l&apos;eliminazione della configurazione &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete burst &quot;%1&quot;</source>
        <translation>Confermare l&apos;eliminazione della raffica &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Print the statistics of the measurements</source>
        <translation>Stampa le statistiche delle misure</translation>
    </message>
    <message>
        <source>The printer could not be used. Check it, then print again.</source>
        <translation>Impossibile usare la stampante. Controllarla, poi stampare di nuovo.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rinomina...</translation>
    </message>
    <message>
        <source>Rename the selected element</source>
        <translation>Rinomina l&apos;elemento selezionato</translation>
    </message>
    <message>
        <source>&amp;Cut	Ctrl+X</source>
        <translation>&amp;Taglia	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard</source>
        <translation>Taglia la selezione e la mette negli appunti</translation>
    </message>
    <message>
        <source>Co&amp;py	Ctrl+C</source>
        <translation>&amp;Copia	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the clipboard</source>
        <translation>Copia la selezione e la mette negli appunti</translation>
    </message>
    <message>
        <source>P&amp;aste	Ctrl+V</source>
        <translation>&amp;Incolla	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s elements into the current folder</source>
        <translation>Inserisce gli elementi degli appunti nella cartella corrente</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Elimina la selezione</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Add a new folder to the current folder</source>
        <translation>Aggiunge una nuova cartella alla cartella corrente</translation>
    </message>
    <message>
        <source>&amp;New configuration</source>
        <translation>&amp;Nuova configurazione</translation>
    </message>
    <message>
        <source>Add a new configuration to the current folder</source>
        <translation>Aggiunge una nuova configurazione alla cartella corrente</translation>
    </message>
    <message>
        <source>Edit configuration...</source>
        <translation>Modifica configurazione...</translation>
    </message>
    <message>
        <source>Edit the settings of the selected configuration</source>
        <translation>Modifica le impostazioni della configurazione selezionata</translation>
    </message>
    <message>
        <source>Send programming to the instrument...</source>
        <translation>Invia programmazione allo strumento...</translation>
    </message>
    <message>
        <source>Send configurations to the instrument</source>
        <translation>Invia configurazioni allo strumento</translation>
    </message>
    <message>
        <source>Read programming from the instrument...</source>
        <translation>Leggi programmazione dallo strumento...</translation>
    </message>
    <message>
        <source>Read the instrument&apos;s configurations into the current folder</source>
        <translation>Legge le configurazioni dello strumento nella cartella corrente</translation>
    </message>
    <message>
        <source>&amp;Read instrument memory...</source>
        <translation>&amp;Leggi memoria strumento...</translation>
    </message>
    <message>
        <source>Read the bursts recorded in the instrument into the current folder</source>
        <translation>Legge le raffiche registrate nello strumento nella cartella corrente</translation>
    </message>
    <message>
        <source>Erase memory...</source>
        <translation>Cancella memoria...</translation>
    </message>
    <message>
        <source>Erase the bursts recorded in the instrument</source>
        <translation>Cancella le raffiche registrate nello strumento</translation>
    </message>
    <message>
        <source>Graph view</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Plot the bursts of the current folder</source>
        <translation>Traccia le raffiche della cartella corrente</translation>
    </message>
</context>
<context>
    <name>CQX6xListView</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Dev. std.</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Escursione</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Contents of the selected folder</source>
        <translation>Contenuto della cartella selezionata</translation>
    </message>
</context>
<context>
    <name>CQX6xTreeView</name>
    <message>
        <source>Folders of the document</source>
        <translation>Cartelle del documento</translation>
    </message>
</context>
<context>
    <name>DescriptionPrint</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Pagina %1/%2</translation>
    </message>
    <message>
        <source>The page is too small for the header and one line of the description: each page prints one line. Choose a larger paper size.</source>
        <translation>La pagina è troppo piccola per l&apos;intestazione e una riga della descrizione: ogni pagina stampa una riga. Scegliere un formato di carta più grande.</translation>
    </message>
</context>
<context>
    <name>ObjectStatistics</name>
    <message>
        <source>Minimum:</source>
        <translation>Minimo:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Massimo:</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation>Deviazione standard:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Escursione:</translation>
    </message>
    <message>
        <source>Tests: %1, measured: %2, errors: %3</source>
        <translation>Prove: %1, misurate: %2, errori: %3</translation>
    </message>
    <message>
        <source>Threshold 1 crossed: %1, threshold 2 crossed: %2</source>
        <translation>Soglia 1 superata: %1, soglia 2 superata: %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 is not a QX50 document: only .d50 documents print from the command line. Open it and print it from its window.</source>
        <translation>%1 non è un documento QX50: dalla riga di comando si stampano solo i documenti .d50. Aprirlo e stamparlo dalla sua finestra.</translation>
    </message>
    <message>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved.
%2

Choose another folder or name in the dialog that follows, or Cancel there to keep the document open as it is.</source>
        <translation>&quot;%1&quot; non è stato salvato.
%2

Scegliere un&apos;altra cartella o un altro nome nella finestra che segue, oppure Annulla per lasciare il documento aperto così com&apos;è.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in the document: its file holds Western European characters only (Windows-1252). The text was left unchanged.</source>
        <translation>&quot;%1&quot; non può essere registrato nel documento: il suo file contiene solo caratteri dell&apos;Europa occidentale (Windows-1252). Il testo non è stato modificato.</translation>
    </message>
    <message>
        <source>Save &amp;graph as...</source>
        <translation>Salva &amp;grafico come...</translation>
    </message>
    <message>
        <source>Save the graph as a PNG image, an SVG drawing or a PDF</source>
        <translation>Salva il grafico come immagine PNG, disegno SVG o PDF</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started. Check that it is switched on and set up, or print to a file.</source>
        <translation>Impossibile avviare la stampante &quot;%1&quot;. Verificare che sia accesa e configurata, oppure stampare su file.</translation>
    </message>
    <message>
        <source>No printer is set up on this system. Set one up in the system&apos;s printer settings, or open the document and print it to a file.</source>
        <translation>Nessuna stampante configurata su questo sistema. Configurarne una nelle impostazioni di stampa del sistema, oppure aprire il documento e stamparlo su file.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>Impossibile avviare la stampante &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The document holds no tests: there is nothing to print.</source>
        <translation>Il documento non contiene prove: non c&apos;è nulla da stampare.</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number.
Type a number, with &quot;%3&quot; as the decimal separator.</source>
        <translation>%1 &quot;%2&quot; non è un numero.
Digitare un numero, con &quot;%3&quot; come separatore decimale.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.
Type a value of %3 or more.</source>
        <translation>%1 %2 è fuori intervallo.
Digitare un valore maggiore o uguale a %3.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.
Type a value from %3 to %4.</source>
        <translation>%1 %2 è fuori intervallo.
Digitare un valore da %3 a %4.</translation>
    </message>
</context>
<context>
    <name>QX50Print</name>
    <message>
        <source> Tests Meas. Errors Cr.1 Cr.2      Min      Max     Mean      Std dev         Span Unit</source>
        <translation> Prove  Mis. Errori Sup1 Sup2      Min      Max    Media    Dev. std.   Escursione Unità</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>The header and footer leave no room for the table: each page prints one row over them. Shorten the header or footer texts.</source>
        <translation>L&apos;intestazione e il piè di pagina non lasciano spazio alla tabella: ogni pagina stampa una riga sopra di essi. Accorciare i testi dell&apos;intestazione o del piè di pagina.</translation>
    </message>
    <message>
        <source>The page is too small for one line of print: each page prints one row, cut at the page&apos;s edge. Choose a larger paper size.</source>
        <translation>La pagina è troppo piccola per una riga di stampa: ogni pagina stampa una riga, tagliata al bordo della pagina. Scegliere un formato di carta più grande.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>N°	Burst	Unit	Scale.	</source>
        <translation>N°	Raffica	Unità	Scala	</translation>
    </message>
    <message>
        <source>Kelvane for QX50</source>
        <translation>Kelvane per QX50</translation>
    </message>
    <message>
        <source>Kelvane for QX6x</source>
        <translation>Kelvane per QX6x</translation>
    </message>
    <message>
        <source> Ohm</source>
        <translation> Ohm</translation>
    </message>
    <message>
        <source>mOhm</source>
        <translation>mOhm</translation>
    </message>
    <message>
        <source>Unselfic</source>
        <translation>Non induttivo</translation>
    </message>
    <message>
        <source>Selfic</source>
        <translation>Induttivo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Object </source>
        <translation>Oggetto </translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Measurment type error!</source>
        <translation>Errore nel tipo di misura!</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON </source>
        <translation>ON </translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Impostata</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Misurata</translation>
    </message>
    <message>
        <source>Err</source>
        <translation>Err</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Rame</translation>
    </message>
    <message>
        <source>Alu</source>
        <translation>Allum.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Metal type Error !</source>
        <translation>Errore nel tipo di metallo!</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Threshold 1</source>
        <translation>Soglia 1</translation>
    </message>
    <message>
        <source>Threshold  2</source>
        <translation>Soglia  2</translation>
    </message>
    <message>
        <source>Tref</source>
        <translation>Trif</translation>
    </message>
    <message>
        <source>Tamb</source>
        <translation>Tamb</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metallo</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Invalide operation.</source>
        <translation>Operazione non valida.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Threshold 1: </source>
        <translation>Soglia 1: </translation>
    </message>
    <message>
        <source>Threshold 2: </source>
        <translation>Soglia 2: </translation>
    </message>
    <message>
        <source>Obj/Test</source>
        <translation>Ogg/Prova</translation>
    </message>
    <message>
        <source>Instrument not connected.
Do you want connect ?</source>
        <translation>Strumento non connesso.
Connettersi?</translation>
    </message>
    <message>
        <source>Object number</source>
        <translation>Numero oggetto</translation>
    </message>
    <message>
        <source>Tests number</source>
        <translation>Numero di prove</translation>
    </message>
    <message>
        <source>Do you want to delete object %d  from memory ?</source>
        <translation>Cancellare l&apos;oggetto %d dalla memoria?</translation>
    </message>
    <message>
        <source>Do you want to delete all object from memory ? </source>
        <translation>Cancellare tutti gli oggetti dalla memoria? </translation>
    </message>
    <message>
        <source>No selected object.</source>
        <translation>Nessun oggetto selezionato.</translation>
    </message>
    <message>
        <source>Element deleting confirmation  ?</source>
        <translation>Confermare l&apos;eliminazione dell&apos;elemento?</translation>
    </message>
    <message>
        <source>Objet name</source>
        <translation>Nome dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Threshold number error </source>
        <translation>Errore nel numero di soglia </translation>
    </message>
    <message>
        <source>QX50 memories reading. </source>
        <translation>Lettura delle memorie QX50. </translation>
    </message>
    <message>
        <source>QX50 memories deleting. </source>
        <translation>Cancellazione delle memorie QX50. </translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>New Object</source>
        <translation>Nuovo oggetto</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Error : Communication already established. </source>
        <translation>Errore: comunicazione già stabilita. </translation>
    </message>
    <message>
        <source>Invalid pass code.
Please refer to maintenance manual for acces code.</source>
        <translation>Codice di accesso non valido.
Consultare il manuale di manutenzione per il codice di accesso.</translation>
    </message>
    <message>
        <source>The clearing of adjustment values counter will initializes QX50 :.  
	- Default programming. 
	- Delete memories.  
	- Communication RS is off. 
 Do you want to continue? </source>
        <translation>L&apos;azzeramento del contatore di regolazione reinizializza il QX50:  
	- programmazione predefinita. 
	- memorie cancellate.  
	- comunicazione RS disattivata. 
 Continuare? </translation>
    </message>
    <message>
        <source>Ambiante temperature error.</source>
        <translation>Errore di temperatura ambiente.</translation>
    </message>
    <message>
        <source>Temperature unit error. </source>
        <translation>Errore nell&apos;unità di temperatura. </translation>
    </message>
    <message>
        <source>Temperature setting error. </source>
        <translation>Errore nell&apos;impostazione della temperatura. </translation>
    </message>
    <message>
        <source>Alpha setting error.</source>
        <translation>Errore nell&apos;impostazione di alfa.</translation>
    </message>
    <message>
        <source>Threshold unit error. </source>
        <translation>Errore nell&apos;unità di soglia. </translation>
    </message>
    <message>
        <source>Threshold way error. </source>
        <translation>Errore nel verso di soglia. </translation>
    </message>
    <message>
        <source>Error communication already off. </source>
        <translation>Errore: comunicazione già disattivata. </translation>
    </message>
    <message>
        <source>Adjustment command failure
instrument gave folloving message : %1.</source>
        <translation>Comando di regolazione non riuscito
lo strumento ha dato il seguente messaggio: %1.</translation>
    </message>
    <message>
        <source>Adjustment failure.
Measurments must be too far from theorical value
Theorical value: %1
Measured value: %2</source>
        <translation>Regolazione non riuscita.
Le misure sono probabilmente troppo lontane dal valore teorico
Valore teorico: %1
Valore misurato: %2</translation>
    </message>
    <message>
        <source>Range  %1 adjusted with succes.</source>
        <translation>Portata %1 regolata con successo.</translation>
    </message>
    <message>
        <source>Measurment error:
Instrument gave following measurment error: %1</source>
        <translation>Errore di misura:
lo strumento ha dato il seguente errore di misura: %1</translation>
    </message>
    <message>
        <source>To use the software, you must switch on the RS connection on the instrument, in PC mode. Press on to go on. Press cancel to close the dialog box. </source>
        <translation>Per usare il software, attivare la connessione RS dello strumento, in modalità PC. Premere OK per continuare, Annulla per chiudere la finestra. </translation>
    </message>
    <message>
        <source>Save the adjustment point ?</source>
        <translation>Salvare il punto di regolazione?</translation>
    </message>
    <message>
        <source>PT100 range must be adjust with 2 points.
This first point is set locally.
Please set a second point in order to transmit simultaneously the 2 points to the instrument. </source>
        <translation>La portata PT100 si regola con 2 punti.
Questo primo punto è conservato localmente.
Impostare un secondo punto per trasmettere insieme i 2 punti allo strumento. </translation>
    </message>
    <message>
        <source>The 2 adjustment points will be transmit to the instrument:
Point 1:  Applied:	%s	measure:	%s
Point 2:  Applied:	%s	measure:	%s</source>
        <translation>I 2 punti di regolazione saranno trasmessi allo strumento:
Punto 1:  applicato:	%s	misurato:	%s
Punto 2:  applicato:	%s	misurato:	%s</translation>
    </message>
    <message>
        <source>Adjustment failure.
Measurements must be to far from theorical value
Point 1 theorical : 	%s	Point 1 measured:	%s
Point 2 theorical : 	%s	Point 2 measured:	%s</source>
        <translation>Regolazione non riuscita.
Le misure sono probabilmente troppo lontane dal valore teorico
Punto 1 teorico: 	%s	Punto 1 misurato:	%s
Punto 2 teorico: 	%s	Punto 2 misurato:	%s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>The serial port is not open.</source>
        <translation>La porta seriale non è aperta.</translation>
    </message>
    <message>
        <source>No answer from the instrument!</source>
        <translation>Nessuna risposta dallo strumento!</translation>
    </message>
    <message>
        <source>Communication erreur.</source>
        <translation>Errore di comunicazione.</translation>
    </message>
    <message>
        <source>The following command has been rejected by the instrument:
Command: %s
Answer from the instrument: %s
</source>
        <translation>Il comando seguente è stato rifiutato dallo strumento:
Comando: %s
Risposta dello strumento: %s
</translation>
    </message>
    <message>
        <source>Dont understand the instrument answer.
Request: %s
Answer: %s</source>
        <translation>Risposta dello strumento non comprensibile.
Richiesta: %s
Risposta: %s</translation>
    </message>
    <message>
        <source>QX61 and QX62 don&apos;t have 10uA current range.
This configuration can&apos;t be sent to the instrument.
</source>
        <translation>QX61 e QX62 non hanno la corrente di 10 uA.
Questa configurazione non può essere inviata allo strumento.
</translation>
    </message>
    <message>
        <source>QX63 and QX64 don&apos;t have 10A current range.
This configuration can&apos;t be sent to the instrument.
</source>
        <translation>QX63 e QX64 non hanno la corrente di 10 A.
Questa configurazione non può essere inviata allo strumento.
</translation>
    </message>
    <message>
        <source>The connected instrument seems not to be an QX61, QX62, QX63 or QX64 micrometer.
</source>
        <translation>Lo strumento connesso non sembra essere un microohmmetro QX61, QX62, QX63 o QX64.
</translation>
    </message>
    <message>
        <source>The software edition of the connected instrument cannot be read.
</source>
        <translation>Impossibile leggere la versione del software dello strumento connesso.
</translation>
    </message>
    <message>
        <source>Cursor 1</source>
        <translation>Cursore 1</translation>
    </message>
    <message>
        <source>Cursor 2</source>
        <translation>Cursore 2</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>This new instrument type will be effective after application restart
Do you want to exit now ?</source>
        <translation>Il nuovo tipo di strumento sarà attivo al riavvio dell&apos;applicazione
Uscire ora?</translation>
    </message>
    <message>
        <source>The type of the connected instrument cannot be resolved!

Expected type: &quot;%s&quot;
Connected instrument reference: &quot;%s&quot;

Please confirm that it is of the expected type ?</source>
        <translation>Impossibile determinare il tipo dello strumento connesso!

Tipo atteso: &quot;%s&quot;
Riferimento dello strumento connesso: &quot;%s&quot;

Confermare che è del tipo atteso?</translation>
    </message>
    <message>
        <source>The connected instrument has not the expected type.

Expected type: &quot;%s&quot;
Found type: &quot;%s&quot;

Do you want to continue with this instrument ?</source>
        <translation>Lo strumento connesso non è del tipo atteso.

Tipo atteso: &quot;%s&quot;
Tipo trovato: &quot;%s&quot;

Continuare con questo strumento?</translation>
    </message>
    <message>
        <source>Manufacturer : </source>
        <translation>Costruttore: </translation>
    </message>
    <message>
        <source>Model : </source>
        <translation>Modello: </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Numero di serie: </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>About the instrument</source>
        <translation>Informazioni sullo strumento</translation>
    </message>
</context>
</TS>
