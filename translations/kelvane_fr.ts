<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
</context>
<context>
    <name>CDocTemplate</name>
    <message>
        <source>&quot;%1&quot; cannot be opened: it is not a %2 document, or it is damaged.</source>
        <translation>« %1 » ne peut pas être ouvert : ce n&apos;est pas un document %2, ou il est endommagé.</translation>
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
Ce document est un document %2, et Kelvane fonctionne pour le %3.

Passer au %2 et redémarrer Kelvane avec ce document ?</translation>
    </message>
    <message>
        <source>Kelvane could not be started again. It will run for the %1 from its next start; start it and open %2 again.</source>
        <translation>Kelvane n&apos;a pas pu être redémarré. Il fonctionnera pour le %1 dès son prochain démarrage ; lancez-le et ouvrez de nouveau %2.</translation>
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
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>instrument: %1</source>
        <translation>instrument : %1</translation>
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
</context>
<context>
    <name>std</name>
    <message>
        <source>Burst</source>
        <translation>Salve</translation>
    </message>
</context>
</TS>
