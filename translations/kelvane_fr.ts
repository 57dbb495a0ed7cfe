<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BurstStatistics</name>
    <message>
        <source>instrument: %1</source>
        <translation>instrument : %1</translation>
    </message>
    <message>
        <source>The stored measurements give another figure than the instrument sent, beyond the decimals it showed: some measurements may have been lost or changed.</source>
        <translation>Les mesures enregistrées donnent une autre valeur que celle envoyée par l&apos;instrument, au-delà des décimales qu&apos;il affichait : des mesures ont pu être perdues ou modifiées.</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistiques :</translation>
    </message>
    <message>
        <source>of the stored measurements</source>
        <translation>des mesures enregistrées</translation>
    </message>
    <message>
        <source>Counted:</source>
        <translation>Comptées :</translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation>Minimum :</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum :</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Moyenne :</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation>Écart type :</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Étendue :</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Salve</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Kelvane Exploitation software</source>
        <translation>À propos du logiciel d&apos;exploitation Kelvane</translation>
    </message>
    <message>
        <source>Exploitation software for microhmmeters QX50, QX61,QX62, QX63  et QX64</source>
        <translation>Logiciel d&apos;exploitation des micro-ohmmètres QX50, QX61, QX62, QX63 et QX64</translation>
    </message>
    <message>
        <source>About the instrument...</source>
        <translation>À propos de l&apos;instrument...</translation>
    </message>
</context>
<context>
    <name>CBurstList</name>
    <message>
        <source>Bursts of the graph</source>
        <translation>Salves du graphique</translation>
    </message>
</context>
<context>
    <name>CConfigEmettreQX62_QX64</name>
    <message>
        <source>Emettre les configurations à l&apos;instrument</source>
        <translation>Émettre les configurations vers l&apos;instrument</translation>
    </message>
    <message>
        <source>Configuration n°%1 :</source>
        <translation>Configuration n°%1 :</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CConfigQX6X</name>
    <message>
        <source>Configuration &apos;%1&apos;</source>
        <translation>Configuration « %1 »</translation>
    </message>
    <message>
        <source>Current / Range</source>
        <translation>Courant / gamme</translation>
    </message>
    <message>
        <source>Measurement cycle / Memory</source>
        <translation>Cycle de mesure / mémoire</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>The 10A current cannot be established continuously.

The CONTINUOUS Mode will be replaced by PULSED</source>
        <translation>Le courant de 10 A ne peut pas être établi en continu.

Le mode CONTINU sera remplacé par PULSÉ</translation>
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
        <translation>Salve</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Slope /s</source>
        <translation>Pente /s</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>The measurements of the ticked bursts between the two cursors (the whole burst on the side of a cursor that is off); the slope is that of the least-squares line, in the burst&apos;s unit per second.</source>
        <translation>Les mesures des salves cochées entre les deux curseurs (toute la salve du côté d&apos;un curseur désactivé) ; la pente est celle de la droite des moindres carrés, dans l&apos;unité de la salve par seconde.</translation>
    </message>
    <message>
        <source>Statistics between the cursors</source>
        <translation>Statistiques entre les curseurs</translation>
    </message>
</context>
<context>
    <name>CDlgCommentaire</name>
    <message>
        <source>Enter comment for this test:</source>
        <translation>Commentaire de ce test :</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>CDlgCompteurEtalonnage</name>
    <message>
        <source>Reset</source>
        <translation>Remise à zéro</translation>
    </message>
    <message>
        <source>Adjustment counters</source>
        <translation>Compteurs d&apos;ajustage</translation>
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
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CDlgConnexion</name>
    <message>
        <source>%1 (not present)</source>
        <translation>%1 (absent)</translation>
    </message>
    <message>
        <source>serial no. %1</source>
        <translation>n° de série %1</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>The serial device behind this port</source>
        <translation>Le périphérique série associé à ce port</translation>
    </message>
    <message>
        <source>device path, e.g. /dev/ttyUSB0</source>
        <translation>chemin du périphérique, p. ex. /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>List the serial devices again</source>
        <translation>Lister de nouveau les périphériques série</translation>
    </message>
    <message>
        <source>Serial port:</source>
        <translation>Port série :</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Périphérique :</translation>
    </message>
    <message>
        <source>Communication speed : (Bauds)</source>
        <translation>Vitesse de communication : (bauds)</translation>
    </message>
    <message>
        <source>Serial device</source>
        <translation>Périphérique série</translation>
    </message>
</context>
<context>
    <name>CDlgEntetePied</name>
    <message>
        <source>Enter the text you want to be printed in each section.
Use the buttons in order to insert the page number, date, hour or file name at the cursor position</source>
        <translation>Saisissez le texte à imprimer dans chaque zone.
Les boutons insèrent le numéro de page, la date, l&apos;heure ou le nom du fichier à la position du curseur</translation>
    </message>
    <message>
        <source>Inserts %1</source>
        <translation>Insère %1</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Left: Section :</source>
        <translation>Zone gauche :</translation>
    </message>
    <message>
        <source>Central Section :</source>
        <translation>Zone centrale :</translation>
    </message>
    <message>
        <source>Right Section :</source>
        <translation>Zone droite :</translation>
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
        <translation>Lancer les mesures</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Save adjust point</source>
        <translation>Enregistrer le point</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quit and control</source>
        <translation>Quitter et contrôler</translation>
    </message>
    <message>
        <source>Gain and Offset calculation</source>
        <translation>Calcul du gain et du décalage</translation>
    </message>
    <message>
        <source>Counter...</source>
        <translation>Compteurs...</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajustage</translation>
    </message>
    <message>
        <source>Serial number :</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Last adjustment date :</source>
        <translation>Date du dernier ajustage :</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>True value of the connected resistance:</source>
        <translation>Valeur vraie de la résistance raccordée :</translation>
    </message>
    <message>
        <source>Measurements number </source>
        <translation>Nombre de mesures </translation>
    </message>
    <message>
        <source>Average :</source>
        <translation>Moyenne :</translation>
    </message>
    <message>
        <source>Measurements average:</source>
        <translation>Moyenne des mesures :</translation>
    </message>
    <message>
        <source>New calculated value :</source>
        <translation>Nouvelle valeur calculée :</translation>
    </message>
    <message>
        <source>Eeprom Value :</source>
        <translation>Valeur EEPROM :</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>Gain :</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Décalage :</translation>
    </message>
    <message>
        <source>The true value is not a number. Type the temperature applied to the PT100 input, then save the point again.</source>
        <translation>La valeur vraie n&apos;est pas un nombre. Saisissez la température appliquée à l&apos;entrée PT100, puis enregistrez de nouveau le point.</translation>
    </message>
    <message>
        <source>The true value must be a number greater than 0. Type the value of the connected resistance, then save the point again.</source>
        <translation>La valeur vraie doit être un nombre supérieur à 0. Saisissez la valeur de la résistance raccordée, puis enregistrez de nouveau le point.</translation>
    </message>
    <message>
        <source>The measurements average is 0 or not a number: nothing was sent to the instrument. Check the connections and launch the measurements again.</source>
        <translation>La moyenne des mesures est nulle ou n&apos;est pas un nombre : rien n&apos;a été envoyé à l&apos;instrument. Vérifiez les raccordements et relancez les mesures.</translation>
    </message>
    <message>
        <source>the measurements average is 0 or not a number. Launch the measurements again.</source>
        <translation>la moyenne des mesures est nulle ou n&apos;est pas un nombre. Relancez les mesures.</translation>
    </message>
    <message>
        <source>the PT100 input needs its first point. Save a first point, then measure the second one.</source>
        <translation>l&apos;entrée PT100 demande d&apos;abord son premier point. Enregistrez un premier point, puis mesurez le second.</translation>
    </message>
    <message>
        <source>both PT100 points have the same measured value. Measure the second point at another temperature.</source>
        <translation>les deux points PT100 ont la même valeur mesurée. Mesurez le second point à une autre température.</translation>
    </message>
    <message>
        <source>The gain and offset cannot be calculated: %1</source>
        <translation>Le gain et le décalage ne peuvent pas être calculés : %1</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>New calculated gain</source>
        <translation>Nouveau gain calculé</translation>
    </message>
    <message>
        <source>Gain in the EEPROM</source>
        <translation>Gain dans l&apos;EEPROM</translation>
    </message>
    <message>
        <source>New calculated offset</source>
        <translation>Nouveau décalage calculé</translation>
    </message>
    <message>
        <source>Offset in the EEPROM</source>
        <translation>Décalage dans l&apos;EEPROM</translation>
    </message>
</context>
<context>
    <name>CDlgFileNew</name>
    <message>
        <source>New document</source>
        <translation>Nouveau document</translation>
    </message>
    <message>
        <source>Read QX50 memories </source>
        <translation>Lire les mémoires du QX50 </translation>
    </message>
    <message>
        <source>Create an empty document</source>
        <translation>Créer un document vide</translation>
    </message>
    <message>
        <source>Reading the instrument memory</source>
        <translation>Lecture de la mémoire de l&apos;instrument</translation>
    </message>
    <message>
        <source>QX50 documents</source>
        <translation>Documents QX50</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source> are not part of this version of Kelvane.</source>
        <translation> ne font pas partie de cette version de Kelvane.</translation>
    </message>
</context>
<context>
    <name>CDlgIdentification</name>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Enter code:</source>
        <translation>Code :</translation>
    </message>
</context>
<context>
    <name>CDlgInstrChoix</name>
    <message>
        <source>Do not ask in the future</source>
        <translation>Ne plus poser la question</translation>
    </message>
    <message>
        <source>Select the instrument</source>
        <translation>Sélection de l&apos;instrument</translation>
    </message>
</context>
<context>
    <name>CDlgLectureMemoire</name>
    <message>
        <source>Read &amp;selected objects</source>
        <translation>Lire les objets &amp;sélectionnés</translation>
    </message>
    <message>
        <source>Read &amp;all objects</source>
        <translation>Lire &amp;tous les objets</translation>
    </message>
    <message>
        <source>Delete &amp;selected objects</source>
        <translation>Effacer les objets &amp;sélectionnés</translation>
    </message>
    <message>
        <source>Delete &amp;all objects</source>
        <translation>Effacer &amp;tous les objets</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Memory used:</source>
        <translation>Mémoire occupée :</translation>
    </message>
    <message>
        <source>Memories :</source>
        <translation>Mémoires :</translation>
    </message>
    <message>
        <source>The instrument&apos;s memory directory is not valid.</source>
        <translation>Le répertoire de la mémoire de l&apos;instrument n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The instrument memory holds no object: there is nothing to read.</source>
        <translation>La mémoire de l&apos;instrument ne contient aucun objet : il n&apos;y a rien à lire.</translation>
    </message>
    <message>
        <source>The instrument memory could not be listed, so there is nothing to read.
Check the instrument and its connection, then choose Read memories... again.</source>
        <translation>Le contenu de la mémoire de l&apos;instrument n&apos;a pas pu être listé : il n&apos;y a rien à lire.
Vérifiez l&apos;instrument et sa connexion, puis choisissez de nouveau Lire les mémoires...</translation>
    </message>
    <message>
        <source>Obj %1</source>
        <translation>Obj %1</translation>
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
        <translation>Mesure</translation>
    </message>
    <message>
        <source>&amp;Measurement value:</source>
        <translation>Valeur &amp;mesurée :</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CDlgMenuDemarrage</name>
    <message>
        <source>Do not display this dialog box in future</source>
        <translation>Ne plus afficher cette boîte de dialogue</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>Que voulez-vous faire ?</translation>
    </message>
    <message>
        <source>Read QX50 memories</source>
        <translation>Lire les mémoires du QX50</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
</context>
<context>
    <name>CDlgOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>The language changes at the next start of Kelvane.</source>
        <translation>La langue change au prochain démarrage de Kelvane.</translation>
    </message>
</context>
<context>
    <name>CDlgParamImp</name>
    <message>
        <source>Selected object</source>
        <translation>Objet sélectionné</translation>
    </message>
    <message>
        <source>All objects</source>
        <translation>Tous les objets</translation>
    </message>
    <message>
        <source>All columns</source>
        <translation>Toutes les colonnes</translation>
    </message>
    <message>
        <source>Statistics of the objects</source>
        <translation>Statistiques des objets</translation>
    </message>
    <message>
        <source>Customize Header...</source>
        <translation>Personnaliser l&apos;en-tête...</translation>
    </message>
    <message>
        <source>Customized Footer...</source>
        <translation>Personnaliser le pied de page...</translation>
    </message>
    <message>
        <source>Print  Options</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source>  when all colums are selected)</source>
        <translation>  si toutes les colonnes sont sélectionnées)</translation>
    </message>
    <message>
        <source>Pages after the table with the tests, measures, errors, crossed thresholds, minimum, maximum, mean, standard deviation and span of each object</source>
        <translation>Pages après le tableau, avec les tests, mesures, erreurs, seuils franchis, minimum, maximum, moyenne, écart type et étendue de chaque objet</translation>
    </message>
    <message>
        <source> Object / Test Number</source>
        <translation> Objet / numéro de test</translation>
    </message>
    <message>
        <source> Measurement Value</source>
        <translation> Valeur mesurée</translation>
    </message>
    <message>
        <source> Unit</source>
        <translation> Unité</translation>
    </message>
    <message>
        <source>Measurement Type </source>
        <translation>Type de mesure </translation>
    </message>
    <message>
        <source>Threshold 1</source>
        <translation>Seuil 1</translation>
    </message>
    <message>
        <source>Threshold 2</source>
        <translation>Seuil 2</translation>
    </message>
    <message>
        <source>Reference Temperature </source>
        <translation>Température de référence </translation>
    </message>
    <message>
        <source>Ambiente Temperature </source>
        <translation>Température ambiante </translation>
    </message>
    <message>
        <source>Measured / Manual input Temperature</source>
        <translation>Température mesurée / saisie</translation>
    </message>
    <message>
        <source>Metal type</source>
        <translation>Type de métal</translation>
    </message>
    <message>
        <source>Metal Alpha Value</source>
        <translation>Alpha du métal</translation>
    </message>
    <message>
        <source>Comment(Only 16 characters are printed</source>
        <translation>Commentaire (seuls 16 caractères sont imprimés</translation>
    </message>
</context>
<context>
    <name>CDlgProgrammation</name>
    <message>
        <source>No Inductive</source>
        <translation>Non inductif</translation>
    </message>
    <message>
        <source>Inductive</source>
        <translation>Inductif</translation>
    </message>
    <message>
        <source>Auto no Inductive</source>
        <translation>Auto non inductif</translation>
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
        <translation>Verrouiller la programmation</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Measurement type</source>
        <translation>Type de mesure</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Threshold &amp;1</source>
        <translation>Seuil &amp;1</translation>
    </message>
    <message>
        <source>Threshold &amp;2</source>
        <translation>Seuil &amp;2</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Actif</translation>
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
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Way :</source>
        <translation>Sens :</translation>
    </message>
    <message>
        <source>Beeper :</source>
        <translation>Bip :</translation>
    </message>
    <message>
        <source>Resistance value for a definite temperature display</source>
        <translation>Affichage de la résistance ramenée à une température</translation>
    </message>
    <message>
        <source>User input value</source>
        <translation>Valeur saisie</translation>
    </message>
    <message>
        <source>Measured by PT100</source>
        <translation>Mesurée par PT100</translation>
    </message>
    <message>
        <source>Copper        Alpha =    3.93 e-3</source>
        <translation>Cuivre          Alpha =    3.93 e-3</translation>
    </message>
    <message>
        <source>Aluminium    Alpha =    4.03 e-3</source>
        <translation>Aluminium    Alpha =    4.03 e-3</translation>
    </message>
    <message>
        <source>Other,          Alpha =</source>
        <translation>Autre,          Alpha =</translation>
    </message>
    <message>
        <source>Display resistance value at:</source>
        <translation>Afficher la résistance à :</translation>
    </message>
    <message>
        <source>Ambient temperature :</source>
        <translation>Température ambiante :</translation>
    </message>
    <message>
        <source>Metal :</source>
        <translation>Métal :</translation>
    </message>
    <message>
        <source>e-3</source>
        <translation>e-3</translation>
    </message>
    <message>
        <source>Programming sent to the instrument</source>
        <translation>Programmation envoyée à l&apos;instrument</translation>
    </message>
    <message>
        <source>Threshold 1 value</source>
        <translation>Valeur du seuil 1</translation>
    </message>
    <message>
        <source>Threshold 2 value</source>
        <translation>Valeur du seuil 2</translation>
    </message>
    <message>
        <source>Temperature the resistance is shown at</source>
        <translation>Température à laquelle la résistance est affichée</translation>
    </message>
    <message>
        <source>Ambient temperature entered by the user</source>
        <translation>Température ambiante saisie par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Alpha coefficient of the other metal</source>
        <translation>Coefficient alpha de l&apos;autre métal</translation>
    </message>
</context>
<context>
    <name>CDlgSelBursts</name>
    <message>
        <source>Salves mémorisées dans l&apos;instrument</source>
        <translation>Salves mémorisées dans l&apos;instrument</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Salve</translation>
    </message>
    <message>
        <source>Mesurements count</source>
        <translation>Nombre de mesures</translation>
    </message>
    <message>
        <source>Measurement current</source>
        <translation>Courant de mesure</translation>
    </message>
    <message>
        <source>Burst %1</source>
        <translation>Salve %1</translation>
    </message>
    <message>
        <source>Lire les salves sélectionnées sans les effacer de la mémoire de l&apos;instrument</source>
        <translation>Lire les salves sélectionnées sans les effacer de la mémoire de l&apos;instrument</translation>
    </message>
    <message>
        <source>Lire les salves sélectionnées et les effacer de la mémoire de l&apos;instrument</source>
        <translation>Lire les salves sélectionnées et les effacer de la mémoire de l&apos;instrument</translation>
    </message>
    <message>
        <source>Effacer les salves sélectionnées sans les lire</source>
        <translation>Effacer les salves sélectionnées sans les lire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bursts in the instrument memory</source>
        <translation>Salves dans la mémoire de l&apos;instrument</translation>
    </message>
</context>
<context>
    <name>CDocManager</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1
This is not a kind of document that Kelvane can open in this mode.

Kelvane opens QX50 documents (.d50) when it runs for the QX50, and QX6x documents (.qx6) when it runs for a QX6x model. File &gt; Instrument selection... changes the instrument for the next start.</source>
        <translation>%1
Kelvane ne peut pas ouvrir ce type de document dans ce mode.

Kelvane ouvre les documents QX50 (.d50) lorsqu&apos;il fonctionne pour le QX50, et les documents QX6x (.qx6) lorsqu&apos;il fonctionne pour un modèle QX6x. Fichier &gt; Choix de l&apos;instrument... change l&apos;instrument pour le prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>&quot;%1&quot; cannot be opened: it is not a %2 document, or it is damaged.</source>
        <translation>« %1 » ne peut pas être ouvert : ce n&apos;est pas un document %2, ou il est endommagé.</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
</context>
<context>
    <name>CGraphFrame</name>
    <message>
        <source> - Graph</source>
        <translation> - Graphique</translation>
    </message>
</context>
<context>
    <name>CGraphView</name>
    <message>
        <source>Statistics between the cursors</source>
        <translation>Statistiques entre les curseurs</translation>
    </message>
    <message>
        <source>Drag a cursor to move it; Ctrl+drag zooms into a rectangle, Shift+drag moves the view, the wheel zooms; right click or Esc shows everything; the arrows, Home and End move the cursor last set</source>
        <translation>Faites glisser un curseur pour le déplacer ; Ctrl+glisser zoome sur un rectangle, Maj+glisser déplace la vue, la molette zoome ; clic droit ou Échap affiche tout ; les flèches, Début et Fin déplacent le dernier curseur placé</translation>
    </message>
    <message>
        <source>%1 is not plotted: its delay between measurements is not a positive number of seconds.</source>
        <translation>%1 n&apos;est pas tracée : son délai entre mesures n&apos;est pas un nombre positif de secondes.</translation>
    </message>
    <message>
        <source>%1: 1 measurement that is not a number is not plotted.</source>
        <translation>%1 : 1 mesure qui n&apos;est pas un nombre n&apos;est pas tracée.</translation>
    </message>
    <message>
        <source>%1: %2 measurements that are not numbers are not plotted.</source>
        <translation>%1 : %2 mesures qui ne sont pas des nombres ne sont pas tracées.</translation>
    </message>
    <message>
        <source>Put the selected bursts on scale Y1</source>
        <translation>Placer les salves sélectionnées sur l&apos;échelle Y1</translation>
    </message>
    <message>
        <source>Put the selected bursts on scale Y2</source>
        <translation>Placer les salves sélectionnées sur l&apos;échelle Y2</translation>
    </message>
    <message>
        <source>Y scale</source>
        <translation>Échelle Y</translation>
    </message>
    <message>
        <source>Auto X</source>
        <translation>Auto X</translation>
    </message>
    <message>
        <source>Global View</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Connect points</source>
        <translation>Relier les points</translation>
    </message>
    <message>
        <source>Display grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Cursors</source>
        <translation>Curseurs</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Minimum of %1</source>
        <translation>Minimum de %1</translation>
    </message>
    <message>
        <source>Maximum of %1</source>
        <translation>Maximum de %1</translation>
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
        <translation>secondes</translation>
    </message>
    <message>
        <source>the %1 &quot;%2&quot; is not a number.</source>
        <translation>le %1 « %2 » n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>minimum</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>maximum</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>the minimum is not below the maximum.</source>
        <translation>le minimum n&apos;est pas inférieur au maximum.</translation>
    </message>
    <message>
        <source>the range is too small or too large to be drawn.</source>
        <translation>la plage est trop petite ou trop grande pour être tracée.</translation>
    </message>
    <message>
        <source>Y%1 keeps its range: %2
Please type two numbers, the minimum below the maximum.</source>
        <translation>Y%1 garde sa plage : %2
Saisissez deux nombres, le minimum inférieur au maximum.</translation>
    </message>
    <message>
        <source>The printer could not be used: nothing was printed.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être utilisée : rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>Save graph as</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Curve of cursor %1</source>
        <translation>Courbe du curseur %1</translation>
    </message>
    <message>
        <source>X of cursor %1</source>
        <translation>X du curseur %1</translation>
    </message>
    <message>
        <source>Y of cursor %1</source>
        <translation>Y du curseur %1</translation>
    </message>
    <message>
        <source>X from cursor 1 to cursor 2</source>
        <translation>X du curseur 1 au curseur 2</translation>
    </message>
    <message>
        <source>Y from cursor 1 to cursor 2</source>
        <translation>Y du curseur 1 au curseur 2</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>Kelvane Help</source>
        <translation>Aide de Kelvane</translation>
    </message>
</context>
<context>
    <name>CInstrumentSession</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>

The program &quot;%1&quot; (process %2) is using this device. Close it and connect again.</source>
        <translation>

Le programme « %1 » (processus %2) utilise ce périphérique. Fermez-le et connectez-vous de nouveau.</translation>
    </message>
    <message>
        <source>

Another program is using this device. Close it and connect again.</source>
        <translation>

Un autre programme utilise ce périphérique. Fermez-le et connectez-vous de nouveau.</translation>
    </message>
    <message>
        <source>

The device went away: its cable or USB adapter was unplugged. Plug it in again and connect.</source>
        <translation>

Le périphérique a disparu : son câble ou son adaptateur USB a été débranché. Rebranchez-le et connectez-vous.</translation>
    </message>
    <message>
        <source>

This device does not exist. Choose another device in the connection dialog.</source>
        <translation>

Ce périphérique n&apos;existe pas. Choisissez un autre périphérique dans la boîte de dialogue de connexion.</translation>
    </message>
    <message>
        <source>

This is not a serial device. Choose another device in the connection dialog.</source>
        <translation>

Ce n&apos;est pas un périphérique série. Choisissez un autre périphérique dans la boîte de dialogue de connexion.</translation>
    </message>
    <message>
        <source>Your user account may not use this serial device. On most systems serial devices belong to the group &quot;dialout&quot;: join it with
    sudo usermod -aG dialout $USER
then log out and in again.</source>
        <translation>Votre compte utilisateur n&apos;a pas le droit d&apos;utiliser ce périphérique série. Sur la plupart des systèmes, les périphériques série appartiennent au groupe « dialout » : rejoignez-le avec
    sudo usermod -aG dialout $USER
puis fermez la session et rouvrez-la.</translation>
    </message>
</context>
<context>
    <name>CKelvane</name>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Disconnected from the instrument.</source>
        <translation>Déconnecté de l&apos;instrument.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Connected to the %1 on %2.</source>
        <translation>Connecté au %1 sur %2.</translation>
    </message>
    <message>
        <source>QX50</source>
        <translation>QX50</translation>
    </message>
    <message>
        <source>QX6x family</source>
        <translation>famille QX6x</translation>
    </message>
    <message>
        <source>%1
This is a %2 document, and Kelvane runs for the %3.

Switch to the %2 and start Kelvane again with this document?</source>
        <translation>%1
Ce document est de type %2, et Kelvane fonctionne en mode %3.

Passer en mode %2 et redémarrer Kelvane avec ce document ?</translation>
    </message>
    <message>
        <source>Kelvane could not be started again. It will run for the %1 from its next start; start it and open %2 again.</source>
        <translation>Kelvane n&apos;a pas pu être redémarré. Il fonctionnera en mode %1 dès son prochain démarrage ; lancez-le et ouvrez de nouveau %2.</translation>
    </message>
    <message>
        <source>

No serial port is chosen. Choose one of COM1 to COM8 in the connection dialog.</source>
        <translation>

Aucun port série n&apos;est choisi. Choisissez l&apos;un des ports COM1 à COM8 dans la boîte de dialogue de connexion.</translation>
    </message>
    <message>
        <source>

No line rate is chosen. Choose 4800, 9600 or 19200 baud in the connection dialog.</source>
        <translation>

Aucune vitesse de liaison n&apos;est choisie. Choisissez 4800, 9600 ou 19200 bauds dans la boîte de dialogue de connexion.</translation>
    </message>
    <message>
        <source>

%1: check that the instrument is switched on and connected to this device, and that its line rate is the one chosen (%2 baud).</source>
        <translation>

%1 : vérifiez que l&apos;instrument est sous tension et relié à ce périphérique, et que sa vitesse de liaison est celle choisie (%2 bauds).</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Instrument selection...</source>
        <translation>Choix de l&apos;instrument...</translation>
    </message>
    <message>
        <source>Choose the instrument kind of the next start</source>
        <translation>Choisir le type d&apos;instrument du prochain démarrage</translation>
    </message>
    <message>
        <source>&amp;New...	Ctrl+N</source>
        <translation>&amp;Nouveau...	Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Ouvrir...	Ctrl+O</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+W</source>
        <translation>&amp;Fermer	Ctrl+W</translation>
    </message>
    <message>
        <source>Close the active document window</source>
        <translation>Fermer la fenêtre du document actif</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Enregistrer le document actif</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Configu&amp;ration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Changer l&apos;imprimante et les options d&apos;impression</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimer le document actif</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Afficher les pages entières</translation>
    </message>
    <message>
        <source>E&amp;xit	Ctrl+Q</source>
        <translation>&amp;Quitter	Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitter l&apos;application ; propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Couper	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard</source>
        <translation>Couper la sélection et la placer dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>Co&amp;pier	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the clipboard</source>
        <translation>Copier la sélection et la placer dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert clipboard contents</source>
        <translation>Insérer le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Connect	Ctrl+I</source>
        <translation>&amp;Connecter	Ctrl+I</translation>
    </message>
    <message>
        <source>Connect to the instrument</source>
        <translation>Se connecter à l&apos;instrument</translation>
    </message>
    <message>
        <source>&amp;Disconnect	Ctrl+K</source>
        <translation>&amp;Déconnecter	Ctrl+K</translation>
    </message>
    <message>
        <source>Disconnect from the instrument</source>
        <translation>Se déconnecter de l&apos;instrument</translation>
    </message>
    <message>
        <source>Program QX50...</source>
        <translation>Programmer le QX50...</translation>
    </message>
    <message>
        <source>Program the measuring set-up of the instrument</source>
        <translation>Programmer la configuration de mesure de l&apos;instrument</translation>
    </message>
    <message>
        <source>Adjustment...</source>
        <translation>Ajustage...</translation>
    </message>
    <message>
        <source>Adjust the measuring ranges (access code)</source>
        <translation>Ajuster les gammes de mesure (code d&apos;accès)</translation>
    </message>
    <message>
        <source>Read memories...</source>
        <translation>Lire les mémoires...</translation>
    </message>
    <message>
        <source>Read the objects stored in the instrument</source>
        <translation>Lire les objets enregistrés dans l&apos;instrument</translation>
    </message>
    <message>
        <source>Delete memories...</source>
        <translation>Effacer les mémoires...</translation>
    </message>
    <message>
        <source>Delete objects stored in the instrument</source>
        <translation>Effacer des objets enregistrés dans l&apos;instrument</translation>
    </message>
    <message>
        <source>&amp;New window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Open another window on the active document</source>
        <translation>Ouvrir une autre fenêtre sur le document actif</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Arrange the document windows so that they overlap</source>
        <translation>Disposer les fenêtres des documents en les superposant</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>Arrange the document windows side by side</source>
        <translation>Disposer les fenêtres des documents côte à côte</translation>
    </message>
    <message>
        <source>Ne&amp;xt Window	Ctrl+F6</source>
        <translation>Fenêtre &amp;suivante	Ctrl+F6</translation>
    </message>
    <message>
        <source>Activate the next document window</source>
        <translation>Activer la fenêtre de document suivante</translation>
    </message>
    <message>
        <source>Pre&amp;vious Window	Ctrl+Shift+F6</source>
        <translation>Fenêtre &amp;précédente	Ctrl+Shift+F6</translation>
    </message>
    <message>
        <source>Activate the previous document window</source>
        <translation>Activer la fenêtre de document précédente</translation>
    </message>
    <message>
        <source>&amp;Tools Bar</source>
        <translation>Barre d&apos;&amp;outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Starting Assistant...</source>
        <translation>&amp;Assistant de démarrage...</translation>
    </message>
    <message>
        <source>Show the start-up assistant</source>
        <translation>Afficher l&apos;assistant de démarrage</translation>
    </message>
    <message>
        <source>&amp;Searches for help on..</source>
        <translation>Re&amp;chercher de l&apos;aide sur..</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Ouvrir le guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>About &amp;Kelvane...</source>
        <translation>À propos de &amp;Kelvane...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations sur le programme, le numéro de version et le copyright</translation>
    </message>
    <message>
        <source>About ZARN</source>
        <translation>À propos de ZARN</translation>
    </message>
    <message>
        <source>About the maker of the instrument</source>
        <translation>À propos du fabricant de l&apos;instrument</translation>
    </message>
    <message>
        <source>&amp;Help	F1</source>
        <translation>A&amp;ide	F1</translation>
    </message>
    <message>
        <source>Help on an item</source>
        <translation>Aide sur un élément</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Afficher l&apos;aide sur les boutons, menus et fenêtres cliqués</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Instrument</source>
        <translation>&amp;Instrument</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>O&amp;ptions...</translation>
    </message>
    <message>
        <source>Choose the language of the program</source>
        <translation>Choisir la langue du programme</translation>
    </message>
</context>
<context>
    <name>CPropAlarQX6X</name>
    <message>
        <source>On</source>
        <translation>Actives</translation>
    </message>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Limit %1</source>
        <translation>Limite %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <source> Value</source>
        <translation> Valeur</translation>
    </message>
    <message>
        <source> Hysteresis</source>
        <translation> Hystérésis</translation>
    </message>
</context>
<context>
    <name>CPropCurCalQX6X</name>
    <message>
        <source>Current</source>
        <translation>Courant</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Reference voltage:</source>
        <translation>Tension de référence :</translation>
    </message>
    <message>
        <source>Reference resistance:</source>
        <translation>Résistance de référence :</translation>
    </message>
    <message>
        <source>Current mode</source>
        <translation>Mode de courant</translation>
    </message>
    <message>
        <source>Unit of the reference resistance</source>
        <translation>Unité de la résistance de référence</translation>
    </message>
</context>
<context>
    <name>CPropDiversQX6X</name>
    <message>
        <source>R0 Value</source>
        <translation>Valeur R0</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesurée</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source> Analog Output</source>
        <translation> Sortie analogique</translation>
    </message>
    <message>
        <source>2.5V Output</source>
        <translation>Sortie 2,5 V</translation>
    </message>
    <message>
        <source>0V Output</source>
        <translation>Sortie 0 V</translation>
    </message>
    <message>
        <source>Ohm/km Display</source>
        <translation>Affichage Ohm/km</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Cable length:</source>
        <translation>Longueur du câble :</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>mètres</translation>
    </message>
    <message>
        <source>Strands count:</source>
        <translation>Nombre de brins :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Relative Measurements:</source>
        <translation>Mesures relatives :</translation>
    </message>
    <message>
        <source>Analog Limitation:</source>
        <translation>Limitation analogique :</translation>
    </message>
    <message>
        <source>Special Function:</source>
        <translation>Fonction spéciale :</translation>
    </message>
    <message>
        <source>R0 Value:</source>
        <translation>Valeur R0 :</translation>
    </message>
    <message>
        <source>2.5V Output R =</source>
        <translation>Sortie 2,5 V R =</translation>
    </message>
    <message>
        <source>0V Output R =</source>
        <translation>Sortie 0 V R =</translation>
    </message>
</context>
<context>
    <name>CPropMemQX6X</name>
    <message>
        <source>no limit</source>
        <translation>sans limite</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Measurements count:</source>
        <translation>Nombre de mesures :</translation>
    </message>
    <message>
        <source>Delay after start:</source>
        <translation>Délai après le départ :</translation>
    </message>
    <message>
        <source>Current settling time:</source>
        <translation>Établissement du courant :</translation>
    </message>
    <message>
        <source>Delay between measurements:</source>
        <translation>Délai entre mesures :</translation>
    </message>
    <message>
        <source>Memory recording:</source>
        <translation>Mise en mémoire :</translation>
    </message>
</context>
<context>
    <name>CPropTempQX6X</name>
    <message>
        <source>Ambiant temperature:</source>
        <translation>Température ambiante :</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesurée</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Temperature coefficient:</source>
        <translation>Coefficient de température :</translation>
    </message>
    <message>
        <source>Rt Memory selection:</source>
        <translation>Choix de la mémoire Rt :</translation>
    </message>
    <message>
        <source>Temperature compensation/ Heating Measurement:</source>
        <translation>Compensation en température / mesure d&apos;échauffement :</translation>
    </message>
    <message>
        <source>Measurement Period:</source>
        <translation>Période de mesure :</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Température :</translation>
    </message>
</context>
<context>
    <name>CQX50Commands</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Commen&amp;t...</source>
        <translation>Commen&amp;taire...</translation>
    </message>
</context>
<context>
    <name>CQX50Document</name>
    <message>
        <source>Reading the instrument memory...</source>
        <translation>Lecture de la mémoire de l&apos;instrument...</translation>
    </message>
    <message>
        <source>Object %1, test %2 of %3
%4 tests read, %5 left</source>
        <translation>Objet %1, test %2 sur %3
%4 tests lus, %5 restants</translation>
    </message>
    <message>
        <source>The instrument memory changed since it was listed:
%1</source>
        <translation>La mémoire de l&apos;instrument a changé depuis qu&apos;elle a été listée :
%1</translation>
    </message>
    <message>
        <source>1 object was read completely. Do you want to keep it?</source>
        <translation>1 objet a été lu entièrement. Voulez-vous le garder ?</translation>
    </message>
    <message>
        <source>%1 objects were read completely. Do you want to keep them?</source>
        <translation>%1 objets ont été lus entièrement. Voulez-vous les garder ?</translation>
    </message>
    <message>
        <source>

Reading stopped at object %1.</source>
        <translation>

Lecture arrêtée à l&apos;objet %1.</translation>
    </message>
    <message>
        <source>Reading cancelled.</source>
        <translation>Lecture annulée.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>CQX50ListView</name>
    <message>
        <source>Measurement error %1: the instrument could not measure and stored its error code instead of a value. The thresholds were not checked.</source>
        <translation>Erreur de mesure %1 : l&apos;instrument n&apos;a pas pu mesurer et a enregistré son code d&apos;erreur au lieu d&apos;une valeur. Les seuils n&apos;ont pas été contrôlés.</translation>
    </message>
    <message>
        <source>Threshold 1 crossed</source>
        <translation>Seuil 1 franchi</translation>
    </message>
    <message>
        <source>Threshold 2 crossed</source>
        <translation>Seuil 2 franchi</translation>
    </message>
    <message>
        <source>Both thresholds crossed</source>
        <translation>Les deux seuils franchis</translation>
    </message>
    <message>
        <source>No threshold crossed</source>
        <translation>Aucun seuil franchi</translation>
    </message>
    <message>
        <source>No threshold active</source>
        <translation>Aucun seuil actif</translation>
    </message>
    <message>
        <source>Err: the test&apos;s data hold a code or value this field cannot show (an unknown range, type or metal, or a threshold too wide for its unit). The data are kept as they are.</source>
        <translation>Err : les données du test contiennent un code ou une valeur que ce champ ne peut pas afficher (gamme, type ou métal inconnu, ou seuil trop grand pour son unité). Les données sont conservées telles quelles.</translation>
    </message>
    <message>
        <source>&amp;Cut	Ctrl+X</source>
        <translation>&amp;Couper	Ctrl+X</translation>
    </message>
    <message>
        <source>Co&amp;py	Ctrl+C</source>
        <translation>Co&amp;pier	Ctrl+C</translation>
    </message>
    <message>
        <source>P&amp;aste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation>&amp;Supprimer	Del</translation>
    </message>
    <message>
        <source>Commen&amp;t...	Ctrl+T</source>
        <translation>Commen&amp;taire...	Ctrl+T</translation>
    </message>
    <message>
        <source>The clipboard holds no QX50 tests.</source>
        <translation>Le presse-papiers ne contient aucun test QX50.</translation>
    </message>
    <message>
        <source>The QX50 tests on the clipboard are damaged: %1</source>
        <translation>Les tests QX50 du presse-papiers sont endommagés : %1</translation>
    </message>
    <message>
        <source>Tests of the selected object</source>
        <translation>Tests de l&apos;objet sélectionné</translation>
    </message>
</context>
<context>
    <name>CQX50StatsPanel</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesurés</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Crossed 1</source>
        <translation>Franchi 1</translation>
    </message>
    <message>
        <source>Crossed 2</source>
        <translation>Franchi 2</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Crossed 1 and Crossed 2 count the tests whose threshold 1 or 2 is on and was crossed; the figures are those of the tests with a measure.</source>
        <translation>Franchi 1 et Franchi 2 comptent les tests dont le seuil 1 ou 2 est actif et a été franchi ; les valeurs sont celles des tests ayant une mesure.</translation>
    </message>
    <message>
        <source>Whole document</source>
        <translation>Document entier</translation>
    </message>
    <message>
        <source>No object selected</source>
        <translation>Aucun objet sélectionné</translation>
    </message>
    <message>
        <source>Statistics of the objects</source>
        <translation>Statistiques des objets</translation>
    </message>
</context>
<context>
    <name>CQX50TreeView</name>
    <message>
        <source>, 1 error</source>
        <translation>, 1 erreur</translation>
    </message>
    <message>
        <source>, %1 errors</source>
        <translation>, %1 erreurs</translation>
    </message>
    <message>
        <source>%1 of the %2 tests of this object are measurement errors (&quot;Err&quot; in the Measure column): the instrument could not measure them.</source>
        <translation>%1 des %2 tests de cet objet sont des erreurs de mesure (« Err » dans la colonne Mesure) : l&apos;instrument n&apos;a pas pu les mesurer.</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>C&amp;ouper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source> (%1 tests)</source>
        <translation> (%1 tests)</translation>
    </message>
    <message>
        <source>Objects of the document</source>
        <translation>Objets du document</translation>
    </message>
</context>
<context>
    <name>CQX6xCommands</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Fermer le document actif</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Enregistrer le document actif sous un nouveau nom</translation>
    </message>
</context>
<context>
    <name>CQX6xDoc</name>
    <message>
        <source>Reading the bursts...</source>
        <translation>Lecture des salves...</translation>
    </message>
    <message>
        <source>Reading burst %1 of %2 (Burst %3)
%4 of %5 measurements read</source>
        <translation>Lecture de la salve %1 sur %2 (Salve %3)
%4 mesures lues sur %5</translation>
    </message>
    <message>
        <source>1 burst erased from the instrument</source>
        <translation>1 salve effacée de l&apos;instrument</translation>
    </message>
    <message>
        <source>%1 bursts erased from the instrument</source>
        <translation>%1 salves effacées de l&apos;instrument</translation>
    </message>
    <message>
        <source>The document was closed during the reading: the bursts read are not kept, and no burst has been erased from the instrument memory.</source>
        <translation>Le document a été fermé pendant la lecture : les salves lues ne sont pas gardées, et aucune salve n&apos;a été effacée de la mémoire de l&apos;instrument.</translation>
    </message>
    <message>
        <source>%1 of %2 bursts read; reading cancelled</source>
        <translation>%1 salves lues sur %2 ; lecture annulée</translation>
    </message>
    <message>
        <source>1 burst read</source>
        <translation>1 salve lue</translation>
    </message>
    <message>
        <source>%1 bursts read</source>
        <translation>%1 salves lues</translation>
    </message>
    <message>
        <source>The device went away: its cable or USB adapter was unplugged. %1 of %2 bursts read are kept in the document, and none was erased. Plug the instrument in again and connect with Instrument &gt; Connect.</source>
        <translation>Le périphérique a disparu : son câble ou son adaptateur USB a été débranché. %1 des %2 salves lues sont gardées dans le document, et aucune n&apos;a été effacée. Rebranchez l&apos;instrument et connectez-vous avec Instrument &gt; Connecter.</translation>
    </message>
    <message>
        <source>The reading was cancelled: no burst has been erased from the instrument memory.</source>
        <translation>La lecture a été annulée : aucune salve n&apos;a été effacée de la mémoire de l&apos;instrument.</translation>
    </message>
    <message>
        <source>The document holding the bursts read is not saved, so no burst has been erased from the instrument memory.
Save the document, then erase the bursts.</source>
        <translation>Le document contenant les salves lues n&apos;est pas enregistré : aucune salve n&apos;a donc été effacée de la mémoire de l&apos;instrument.
Enregistrez le document, puis effacez les salves.</translation>
    </message>
    <message>
        <source>1 burst read and erased from the instrument</source>
        <translation>1 salve lue et effacée de l&apos;instrument</translation>
    </message>
    <message>
        <source>%1 bursts read, %2 erased from the instrument</source>
        <translation>%1 salves lues, %2 effacées de l&apos;instrument</translation>
    </message>
    <message>
        <source>The instrument&apos;s burst memory is erased</source>
        <translation>La mémoire des salves de l&apos;instrument est effacée</translation>
    </message>
    <message>
        <source>Configuration &apos;%1&apos; sent to memory %2</source>
        <translation>Configuration « %1 » envoyée en mémoire %2</translation>
    </message>
    <message>
        <source>%1 configurations sent to the instrument&apos;s memories</source>
        <translation>%1 configurations envoyées dans les mémoires de l&apos;instrument</translation>
    </message>
    <message>
        <source>1 configuration read</source>
        <translation>1 configuration lue</translation>
    </message>
    <message>
        <source>%1 configurations read</source>
        <translation>%1 configurations lues</translation>
    </message>
    <message>
        <source>Configuration &apos;%1&apos; sent to the instrument</source>
        <translation>Configuration « %1 » envoyée à l&apos;instrument</translation>
    </message>
    <message>
        <source>Send to the instrument configuration &apos;%1&apos; ?</source>
        <translation>Envoyer la configuration « %1 » à l&apos;instrument ?</translation>
    </message>
</context>
<context>
    <name>CQX6xFrame</name>
    <message>
        <source>Folders cannot nest more than %1 deep.</source>
        <translation>Les dossiers ne peuvent pas être imbriqués sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete these %1 elements</source>
        <translation>Confirmez-vous la suppression de ces %1 éléments ?</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete folder &quot;%1&quot;</source>
        <translation>Confirmez-vous la suppression du dossier « %1 » ?</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete configuration &quot;%1&quot;</source>
        <translation>Confirmez-vous la suppression de la configuration « %1 » ?</translation>
    </message>
    <message>
        <source>Please confirm that you want to delete burst &quot;%1&quot;</source>
        <translation>Confirmez-vous la suppression de la salve « %1 » ?</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Print the statistics of the measurements</source>
        <translation>Imprimer les statistiques des mesures</translation>
    </message>
    <message>
        <source>The printer could not be used. Check it, then print again.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être utilisée. Vérifiez-la, puis relancez l&apos;impression.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Rename the selected element</source>
        <translation>Renommer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>&amp;Cut	Ctrl+X</source>
        <translation>&amp;Couper	Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the clipboard</source>
        <translation>Couper la sélection et la placer dans le presse-papiers</translation>
    </message>
    <message>
        <source>Co&amp;py	Ctrl+C</source>
        <translation>Co&amp;pier	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the clipboard</source>
        <translation>Copier la sélection et la placer dans le presse-papiers</translation>
    </message>
    <message>
        <source>P&amp;aste	Ctrl+V</source>
        <translation>C&amp;oller	Ctrl+V</translation>
    </message>
    <message>
        <source>Insert the clipboard&apos;s elements into the current folder</source>
        <translation>Insérer les éléments du presse-papiers dans le dossier courant</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Add a new folder to the current folder</source>
        <translation>Ajouter un nouveau dossier au dossier courant</translation>
    </message>
    <message>
        <source>&amp;New configuration</source>
        <translation>&amp;Nouvelle configuration</translation>
    </message>
    <message>
        <source>Add a new configuration to the current folder</source>
        <translation>Ajouter une nouvelle configuration au dossier courant</translation>
    </message>
    <message>
        <source>Edit configuration...</source>
        <translation>Modifier la configuration...</translation>
    </message>
    <message>
        <source>Edit the settings of the selected configuration</source>
        <translation>Modifier les réglages de la configuration sélectionnée</translation>
    </message>
    <message>
        <source>Send programming to the instrument...</source>
        <translation>Envoyer la programmation à l&apos;instrument...</translation>
    </message>
    <message>
        <source>Send configurations to the instrument</source>
        <translation>Envoyer des configurations à l&apos;instrument</translation>
    </message>
    <message>
        <source>Read programming from the instrument...</source>
        <translation>Lire la programmation de l&apos;instrument...</translation>
    </message>
    <message>
        <source>Read the instrument&apos;s configurations into the current folder</source>
        <translation>Lire les configurations de l&apos;instrument dans le dossier courant</translation>
    </message>
    <message>
        <source>&amp;Read instrument memory...</source>
        <translation>&amp;Lire la mémoire de l&apos;instrument...</translation>
    </message>
    <message>
        <source>Read the bursts recorded in the instrument into the current folder</source>
        <translation>Lire les salves enregistrées dans l&apos;instrument dans le dossier courant</translation>
    </message>
    <message>
        <source>Erase memory...</source>
        <translation>Effacer la mémoire...</translation>
    </message>
    <message>
        <source>Erase the bursts recorded in the instrument</source>
        <translation>Effacer les salves enregistrées dans l&apos;instrument</translation>
    </message>
    <message>
        <source>Graph view</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Plot the bursts of the current folder</source>
        <translation>Tracer les salves du dossier courant</translation>
    </message>
</context>
<context>
    <name>CQX6xListView</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Contents of the selected folder</source>
        <translation>Contenu du dossier sélectionné</translation>
    </message>
</context>
<context>
    <name>CQX6xTreeView</name>
    <message>
        <source>Folders of the document</source>
        <translation>Dossiers du document</translation>
    </message>
</context>
<context>
    <name>DescriptionPrint</name>
    <message>
        <source>Page %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <source>The page is too small for the header and one line of the description: each page prints one line. Choose a larger paper size.</source>
        <translation>La page est trop petite pour l&apos;en-tête et une ligne de la description : chaque page imprime une ligne. Choisissez un format de papier plus grand.</translation>
    </message>
</context>
<context>
    <name>ObjectStatistics</name>
    <message>
        <source>Minimum:</source>
        <translation>Minimum :</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum :</translation>
    </message>
    <message>
        <source>Mean:</source>
        <translation>Moyenne :</translation>
    </message>
    <message>
        <source>Standard deviation:</source>
        <translation>Écart type :</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>Étendue :</translation>
    </message>
    <message>
        <source>Tests: %1, measured: %2, errors: %3</source>
        <translation>Tests : %1, mesurés : %2, erreurs : %3</translation>
    </message>
    <message>
        <source>Threshold 1 crossed: %1, threshold 2 crossed: %2</source>
        <translation>Seuil 1 franchi : %1, seuil 2 franchi : %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 is not a QX50 document: only .d50 documents print from the command line. Open it and print it from its window.</source>
        <translation>%1 n&apos;est pas un document QX50 : seuls les documents .d50 s&apos;impriment depuis la ligne de commande. Ouvrez-le et imprimez-le depuis sa fenêtre.</translation>
    </message>
    <message>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved.
%2

Choose another folder or name in the dialog that follows, or Cancel there to keep the document open as it is.</source>
        <translation>« %1 » n&apos;est pas enregistré.
%2

Choisissez un autre dossier ou un autre nom dans la boîte de dialogue suivante, ou Annuler pour garder le document ouvert tel quel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in the document: its file holds Western European characters only (Windows-1252). The text was left unchanged.</source>
        <translation>« %1 » ne peut pas être enregistré dans le document : son fichier ne contient que des caractères d&apos;Europe occidentale (Windows-1252). Le texte n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Save &amp;graph as...</source>
        <translation>Enregistrer le &amp;graphique sous...</translation>
    </message>
    <message>
        <source>Save the graph as a PNG image, an SVG drawing or a PDF</source>
        <translation>Enregistrer le graphique en image PNG, en dessin SVG ou en PDF</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started. Check that it is switched on and set up, or print to a file.</source>
        <translation>L&apos;imprimante « %1 » n&apos;a pas pu être démarrée. Vérifiez qu&apos;elle est allumée et configurée, ou imprimez dans un fichier.</translation>
    </message>
    <message>
        <source>No printer is set up on this system. Set one up in the system&apos;s printer settings, or open the document and print it to a file.</source>
        <translation>Aucune imprimante n&apos;est configurée sur ce système. Configurez-en une dans les paramètres d&apos;impression du système, ou ouvrez le document et imprimez-le dans un fichier.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not be started.</source>
        <translation>L&apos;imprimante « %1 » n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The document holds no tests: there is nothing to print.</source>
        <translation>Le document ne contient aucun test : il n&apos;y a rien à imprimer.</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number.
Type a number, with &quot;%3&quot; as the decimal separator.</source>
        <translation>%1 « %2 » n&apos;est pas un nombre.
Saisissez un nombre avec « %3 » comme séparateur décimal.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.
Type a value of %3 or more.</source>
        <translation>%1 %2 est hors limites.
Saisissez une valeur supérieure ou égale à %3.</translation>
    </message>
    <message>
        <source>%1 %2 is out of range.
Type a value from %3 to %4.</source>
        <translation>%1 %2 est hors limites.
Saisissez une valeur comprise entre %3 et %4.</translation>
    </message>
</context>
<context>
    <name>QX50Print</name>
    <message>
        <source> Tests Meas. Errors Cr.1 Cr.2      Min      Max     Mean      Std dev         Span Unit</source>
        <translation> Tests  Mes.   Err. Fr.1 Fr.2      Min      Max  Moyenne   Écart type      Étendue Unité</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>The header and footer leave no room for the table: each page prints one row over them. Shorten the header or footer texts.</source>
        <translation>L&apos;en-tête et le pied de page ne laissent pas de place au tableau : chaque page imprime une ligne par-dessus. Raccourcissez les textes de l&apos;en-tête ou du pied de page.</translation>
    </message>
    <message>
        <source>The page is too small for one line of print: each page prints one row, cut at the page&apos;s edge. Choose a larger paper size.</source>
        <translation>La page est trop petite pour une ligne d&apos;impression : chaque page imprime une ligne, coupée au bord de la page. Choisissez un format de papier plus grand.</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>N°	Burst	Unit	Scale.	</source>
        <translation>N°	Salve	Unité	Échelle	</translation>
    </message>
    <message>
        <source>Kelvane for QX50</source>
        <translation>Kelvane pour QX50</translation>
    </message>
    <message>
        <source>Kelvane for QX6x</source>
        <translation>Kelvane pour QX6x</translation>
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
        <translation>Aselfique</translation>
    </message>
    <message>
        <source>Selfic</source>
        <translation>Selfique</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Object </source>
        <translation>Objet </translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Measurment type error!</source>
        <translation>Erreur de type de mesure !</translation>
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
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesurée</translation>
    </message>
    <message>
        <source>Err</source>
        <translation>Err</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>Alu</source>
        <translation>Alu</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Metal type Error !</source>
        <translation>Erreur de type de métal !</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Threshold 1</source>
        <translation>Seuil 1</translation>
    </message>
    <message>
        <source>Threshold  2</source>
        <translation>Seuil  2</translation>
    </message>
    <message>
        <source>Tref</source>
        <translation>Tréf</translation>
    </message>
    <message>
        <source>Tamb</source>
        <translation>Tamb</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Métal</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Invalide operation.</source>
        <translation>Opération non valide.</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Threshold 1: </source>
        <translation>Seuil 1 : </translation>
    </message>
    <message>
        <source>Threshold 2: </source>
        <translation>Seuil 2 : </translation>
    </message>
    <message>
        <source>Obj/Test</source>
        <translation>Obj/Test</translation>
    </message>
    <message>
        <source>Instrument not connected.
Do you want connect ?</source>
        <translation>Instrument non connecté.
Voulez-vous vous connecter ?</translation>
    </message>
    <message>
        <source>Object number</source>
        <translation>Numéro d&apos;objet</translation>
    </message>
    <message>
        <source>Tests number</source>
        <translation>Nombre de tests</translation>
    </message>
    <message>
        <source>Do you want to delete object %d  from memory ?</source>
        <translation>Voulez-vous effacer l&apos;objet %d de la mémoire ?</translation>
    </message>
    <message>
        <source>Do you want to delete all object from memory ? </source>
        <translation>Voulez-vous effacer tous les objets de la mémoire ? </translation>
    </message>
    <message>
        <source>No selected object.</source>
        <translation>Aucun objet sélectionné.</translation>
    </message>
    <message>
        <source>Element deleting confirmation  ?</source>
        <translation>Confirmez-vous la suppression de l&apos;élément ?</translation>
    </message>
    <message>
        <source>Objet name</source>
        <translation>Nom de l&apos;objet</translation>
    </message>
    <message>
        <source>Threshold number error </source>
        <translation>Erreur de numéro de seuil </translation>
    </message>
    <message>
        <source>QX50 memories reading. </source>
        <translation>Lecture des mémoires du QX50. </translation>
    </message>
    <message>
        <source>QX50 memories deleting. </source>
        <translation>Effacement des mémoires du QX50. </translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>New Object</source>
        <translation>Nouvel objet</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Error : Communication already established. </source>
        <translation>Erreur : communication déjà établie. </translation>
    </message>
    <message>
        <source>Invalid pass code.
Please refer to maintenance manual for acces code.</source>
        <translation>Code d&apos;accès non valide.
Reportez-vous au manuel de maintenance pour le code d&apos;accès.</translation>
    </message>
    <message>
        <source>The clearing of adjustment values counter will initializes QX50 :.  
	- Default programming. 
	- Delete memories.  
	- Communication RS is off. 
 Do you want to continue? </source>
        <translation>La remise à zéro du compteur d&apos;ajustage réinitialise le QX50 :  
	- programmation par défaut. 
	- mémoires effacées.  
	- liaison RS désactivée. 
 Voulez-vous continuer ? </translation>
    </message>
    <message>
        <source>Ambiante temperature error.</source>
        <translation>Erreur de température ambiante.</translation>
    </message>
    <message>
        <source>Temperature unit error. </source>
        <translation>Erreur d&apos;unité de température. </translation>
    </message>
    <message>
        <source>Temperature setting error. </source>
        <translation>Erreur de réglage de température. </translation>
    </message>
    <message>
        <source>Alpha setting error.</source>
        <translation>Erreur de réglage d&apos;alpha.</translation>
    </message>
    <message>
        <source>Threshold unit error. </source>
        <translation>Erreur d&apos;unité de seuil. </translation>
    </message>
    <message>
        <source>Threshold way error. </source>
        <translation>Erreur de sens de seuil. </translation>
    </message>
    <message>
        <source>Error communication already off. </source>
        <translation>Erreur : communication déjà coupée. </translation>
    </message>
    <message>
        <source>Adjustment command failure
instrument gave folloving message : %1.</source>
        <translation>Échec de la commande d&apos;ajustage
l&apos;instrument a donné le message suivant : %1.</translation>
    </message>
    <message>
        <source>Adjustment failure.
Measurments must be too far from theorical value
Theorical value: %1
Measured value: %2</source>
        <translation>Échec de l&apos;ajustage.
Les mesures sont sans doute trop éloignées de la valeur théorique
Valeur théorique : %1
Valeur mesurée : %2</translation>
    </message>
    <message>
        <source>Range  %1 adjusted with succes.</source>
        <translation>Gamme %1 ajustée avec succès.</translation>
    </message>
    <message>
        <source>Measurment error:
Instrument gave following measurment error: %1</source>
        <translation>Erreur de mesure :
l&apos;instrument a donné l&apos;erreur de mesure suivante : %1</translation>
    </message>
    <message>
        <source>To use the software, you must switch on the RS connection on the instrument, in PC mode. Press on to go on. Press cancel to close the dialog box. </source>
        <translation>Pour utiliser le logiciel, activez la liaison RS de l&apos;instrument, en mode PC. Appuyez sur OK pour continuer, sur Annuler pour fermer la boîte de dialogue. </translation>
    </message>
    <message>
        <source>Save the adjustment point ?</source>
        <translation>Enregistrer le point d&apos;ajustage ?</translation>
    </message>
    <message>
        <source>PT100 range must be adjust with 2 points.
This first point is set locally.
Please set a second point in order to transmit simultaneously the 2 points to the instrument. </source>
        <translation>La gamme PT100 s&apos;ajuste en 2 points.
Ce premier point est gardé localement.
Enregistrez un second point pour transmettre les 2 points ensemble à l&apos;instrument. </translation>
    </message>
    <message>
        <source>The 2 adjustment points will be transmit to the instrument:
Point 1:  Applied:	%s	measure:	%s
Point 2:  Applied:	%s	measure:	%s</source>
        <translation>Les 2 points d&apos;ajustage vont être transmis à l&apos;instrument :
Point 1 :  appliqué :	%s	mesuré :	%s
Point 2 :  appliqué :	%s	mesuré :	%s</translation>
    </message>
    <message>
        <source>Adjustment failure.
Measurements must be to far from theorical value
Point 1 theorical : 	%s	Point 1 measured:	%s
Point 2 theorical : 	%s	Point 2 measured:	%s</source>
        <translation>Échec de l&apos;ajustage.
Les mesures sont sans doute trop éloignées de la valeur théorique
Point 1 théorique : 	%s	Point 1 mesuré :	%s
Point 2 théorique : 	%s	Point 2 mesuré :	%s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>The serial port is not open.</source>
        <translation>Le port série n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>No answer from the instrument!</source>
        <translation>Pas de réponse de l&apos;instrument !</translation>
    </message>
    <message>
        <source>Communication erreur.</source>
        <translation>Erreur de communication.</translation>
    </message>
    <message>
        <source>The following command has been rejected by the instrument:
Command: %s
Answer from the instrument: %s
</source>
        <translation>La commande suivante a été refusée par l&apos;instrument :
Commande : %s
Réponse de l&apos;instrument : %s
</translation>
    </message>
    <message>
        <source>Dont understand the instrument answer.
Request: %s
Answer: %s</source>
        <translation>Réponse de l&apos;instrument incompréhensible.
Requête : %s
Réponse : %s</translation>
    </message>
    <message>
        <source>QX61 and QX62 don&apos;t have 10uA current range.
This configuration can&apos;t be sent to the instrument.
</source>
        <translation>Les QX61 et QX62 n&apos;ont pas le courant de 10 uA.
Cette configuration ne peut pas être envoyée à l&apos;instrument.
</translation>
    </message>
    <message>
        <source>QX63 and QX64 don&apos;t have 10A current range.
This configuration can&apos;t be sent to the instrument.
</source>
        <translation>Les QX63 et QX64 n&apos;ont pas le courant de 10 A.
Cette configuration ne peut pas être envoyée à l&apos;instrument.
</translation>
    </message>
    <message>
        <source>The connected instrument seems not to be an QX61, QX62, QX63 or QX64 micrometer.
</source>
        <translation>L&apos;instrument connecté ne semble pas être un micro-ohmmètre QX61, QX62, QX63 ou QX64.
</translation>
    </message>
    <message>
        <source>The software edition of the connected instrument cannot be read.
</source>
        <translation>La version du logiciel de l&apos;instrument connecté ne peut pas être lue.
</translation>
    </message>
    <message>
        <source>Cursor 1</source>
        <translation>Curseur 1</translation>
    </message>
    <message>
        <source>Cursor 2</source>
        <translation>Curseur 2</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>This new instrument type will be effective after application restart
Do you want to exit now ?</source>
        <translation>Ce nouveau type d&apos;instrument prendra effet au redémarrage de l&apos;application
Voulez-vous quitter maintenant ?</translation>
    </message>
    <message>
        <source>The type of the connected instrument cannot be resolved!

Expected type: &quot;%s&quot;
Connected instrument reference: &quot;%s&quot;

Please confirm that it is of the expected type ?</source>
        <translation>Le type de l&apos;instrument connecté ne peut pas être déterminé !

Type attendu : « %s »
Référence de l&apos;instrument connecté : « %s »

Confirmez-vous qu&apos;il est du type attendu ?</translation>
    </message>
    <message>
        <source>The connected instrument has not the expected type.

Expected type: &quot;%s&quot;
Found type: &quot;%s&quot;

Do you want to continue with this instrument ?</source>
        <translation>L&apos;instrument connecté n&apos;est pas du type attendu.

Type attendu : « %s »
Type trouvé : « %s »

Voulez-vous continuer avec cet instrument ?</translation>
    </message>
    <message>
        <source>Manufacturer : </source>
        <translation>Fabricant : </translation>
    </message>
    <message>
        <source>Model : </source>
        <translation>Modèle : </translation>
    </message>
    <message>
        <source>Serial Number : </source>
        <translation>Numéro de série : </translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>About the instrument</source>
        <translation>À propos de l&apos;instrument</translation>
    </message>
</context>
</TS>
