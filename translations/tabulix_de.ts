<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Builders</name>
    <message>
        <source>Enter a Formula for the Answer box:</source>
        <translation>Formel für das Ergebnisfeld eingeben:</translation>
    </message>
    <message>
        <source>e.g.  (I2 * I5) + A2</source>
        <extracomment>Keep the formula as it is.</extracomment>
        <translation>z. B.  (I2 * I5) + A2</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>Button that stores the typed formula.</extracomment>
        <translation>Eingeben</translation>
    </message>
    <message>
        <source>Enter Formula</source>
        <translation>Formel eingeben</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear Formula</source>
        <translation>Formel löschen</translation>
    </message>
    <message>
        <source>Reveal</source>
        <extracomment>Button that shows the answer&apos;s stored formula.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Reveal Formula</source>
        <translation>Formel anzeigen</translation>
    </message>
    <message>
        <source>Answer %1 Formula Data</source>
        <extracomment>%1 is the answer&apos;s number.</extracomment>
        <translation>Formeldaten von Ergebnis %1</translation>
    </message>
    <message>
        <source>Current Answer is %1</source>
        <extracomment>%1 is the answer as its box shows it.</extracomment>
        <translation>Aktuelles Ergebnis: %1</translation>
    </message>
    <message>
        <source>Answer %1 = 0</source>
        <extracomment>%1 is the answer&apos;s number; the &quot; = 0&quot; is its value after clearing.</extracomment>
        <translation>Ergebnis %1 = 0</translation>
    </message>
    <message>
        <source>No Answers selected</source>
        <translation>Keine Ergebnisse ausgewählt</translation>
    </message>
    <message>
        <source>Please select an Answer box.</source>
        <translation>Bitte wählen Sie ein Ergebnisfeld aus.</translation>
    </message>
    <message>
        <source>No Answer Selected</source>
        <translation>Kein Ergebnis ausgewählt</translation>
    </message>
    <message>
        <source>Equation simplified:</source>
        <translation>Vereinfachte Formel:</translation>
    </message>
    <message>
        <source>Analyze Complete</source>
        <translation>Analyse abgeschlossen</translation>
    </message>
    <message>
        <source>Invalid or Large Numbers: Try using a different calculating method.</source>
        <translation>Ungültige oder zu große Zahlen: Versuchen Sie einen anderen Rechenweg.</translation>
    </message>
    <message>
        <source>Click&amp;Build Help</source>
        <translation>Hilfe: Formel per Klick bauen</translation>
    </message>
    <message>
        <source>Be sure the correct Answer Option has been chosen.</source>
        <translation>Achten Sie darauf, dass die richtige Ergebnis-Option gewählt ist.</translation>
    </message>
    <message>
        <source>Right-click on Input or Answer boxes.</source>
        <translation>Klicken Sie rechts auf Eingabe- oder Ergebnisfelder.</translation>
    </message>
    <message>
        <source>Click on an Operator.</source>
        <translation>Klicken Sie auf einen Operator.</translation>
    </message>
    <message>
        <source>Use brackets around operations to be calculated first.</source>
        <translation>Setzen Sie Klammern um Rechnungen, die zuerst erfolgen sollen.</translation>
    </message>
    <message>
        <source>Click the Equals button when finished.</source>
        <translation>Klicken Sie zum Schluss auf die Taste &quot;=&quot;.</translation>
    </message>
    <message>
        <source>To use trigonometry operations, click the trigonometry function Operator and then the Input or Answer box.</source>
        <translation>Für Winkelfunktionen klicken Sie erst auf deren Operator, dann auf das Eingabe- oder Ergebnisfeld.</translation>
    </message>
    <message>
        <source>Input and Answer boxes will appear in the equation with their identifier, not the number they contain. Once the Equals button is clicked, Tabulix will remember the equation. New data can then be entered to the Input boxes and recalculated  using the equation you created.</source>
        <translation>Eingabe- und Ergebnisfelder erscheinen in der Formel mit ihrem Namen, nicht mit der Zahl, die sie enthalten. Sobald Sie auf &quot;=&quot; klicken, merkt sich Tabulix die Formel. Dann können Sie neue Daten in die Eingabefelder eingeben und mit Ihrer Formel neu berechnen.</translation>
    </message>
    <message>
        <source>Step-by-Step Equation Builder</source>
        <translation>Formel Schritt für Schritt bauen</translation>
    </message>
    <message>
        <source>Edit Step</source>
        <translation>Schritt bearbeiten</translation>
    </message>
    <message>
        <source>Equation Wizard Help</source>
        <translation>Hilfe zum Formel-Assistenten</translation>
    </message>
    <message>
        <source>Equation steps</source>
        <translation>Schritte der Formel</translation>
    </message>
    <message>
        <source>What is the first step for your equation?</source>
        <translation>Was ist der erste Schritt Ihrer Formel?</translation>
    </message>
    <message>
        <source>What is the next step for your equation?</source>
        <translation>Was ist der nächste Schritt Ihrer Formel?</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Weiter &gt;</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Assign Equation</source>
        <translation>Formel zuweisen</translation>
    </message>
    <message>
        <source>Click to Change</source>
        <translation>Zum Ändern klicken</translation>
    </message>
    <message>
        <source>edit</source>
        <extracomment>Small button beside a step of the wizard that puts the step back into the entry line.</extracomment>
        <translation>bearb.</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Kurzhilfe</translation>
    </message>
    <message>
        <source>Wizard will generate your brackets.</source>
        <translation>Der Assistent setzt die Klammern für Sie.</translation>
    </message>
    <message>
        <source>Tabulix</source>
        <translation>Tabulix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Step %1</source>
        <extracomment>Caption of step %1 of the equation wizard.</extracomment>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>This example will show the steps in building the equation ((I2 * I1) + I8) / I4.</source>
        <translation>Dieses Beispiel zeigt die Schritte zum Bauen der Formel ((I2 * I1) + I8) / I4.</translation>
    </message>
    <message>
        <source>Enter the first step for your equation.</source>
        <translation>Geben Sie den ersten Schritt Ihrer Formel ein.</translation>
    </message>
    <message>
        <source>In the example, Input 2 is multiplied with Input 1:     I2 * I1</source>
        <translation>Im Beispiel wird Eingabe 2 mit Eingabe 1 multipliziert:     I2 * I1</translation>
    </message>
    <message>
        <source>Click the Next button.</source>
        <translation>Klicken Sie auf &quot;Weiter &gt;&quot;.</translation>
    </message>
    <message>
        <source>The first step is listed in the table.</source>
        <translation>Der erste Schritt steht nun in der Tabelle.</translation>
    </message>
    <message>
        <source>Enter the next step for your equation.</source>
        <translation>Geben Sie den nächsten Schritt Ihrer Formel ein.</translation>
    </message>
    <message>
        <source>You may click on a step to insert it in the field as needed. In the example, Input 8 is added after the first step. Therefore, click on the first step, then enter + I8. If Input 8 was to be added before the first step, enter I8 +, then click on the first step.</source>
        <translation>Ein Klick auf einen Schritt fügt ihn in das Feld ein. Im Beispiel wird Eingabe 8 nach dem ersten Schritt addiert: Klicken Sie auf den ersten Schritt, dann geben Sie + I8 ein. Soll Eingabe 8 davor stehen, geben Sie I8 + ein und klicken dann auf den ersten Schritt.</translation>
    </message>
    <message>
        <source>When finished, click the Done button.</source>
        <translation>Klicken Sie zum Schluss auf &quot;Fertig&quot;.</translation>
    </message>
    <message>
        <source>Right-click: I2, *, I1, +, I8</source>
        <extracomment>Under the help&apos;s picture: the clicks that build (I2 * I1) + I8; keep the formula part.</extracomment>
        <translation>Rechtsklick: I2, *, I1, +, I8</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Add Input Box</source>
        <translation>Eingabefeld hinzufügen</translation>
    </message>
    <message>
        <source>Add Labels</source>
        <translation>Beschriftungen hinzufügen</translation>
    </message>
    <message>
        <source>Add Answer Box</source>
        <translation>Ergebnisfeld hinzufügen</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Schema speichern</translation>
    </message>
    <message>
        <source>Re-calculate formulas</source>
        <translation>Formeln neu berechnen</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <extracomment>Switch on the tool strip; its place is narrow.</extracomment>
        <translation>Gitterlinien</translation>
    </message>
    <message>
        <source>Add/Remove Grid Lines</source>
        <translation>Gitterlinien ein-/ausblenden</translation>
    </message>
    <message>
        <source>Heading</source>
        <extracomment>Switch on the tool strip that shows the scheme&apos;s heading; its place is narrow.</extracomment>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Add Heading</source>
        <translation>Überschrift hinzufügen</translation>
    </message>
    <message>
        <source>Build Equation</source>
        <extracomment>Switch on the tool strip: answer boxes and operators then build a formula by clicks.</extracomment>
        <translation>Formel bauen</translation>
    </message>
    <message>
        <source>Click and Build equations</source>
        <translation>Formeln per Klick bauen</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <extracomment>Option buttons &quot;Answer 1&quot; .. &quot;Answer 12&quot; that choose the answer a formula is built for.
----------
Name of an answer box as a screen reader says it and as undo steps name it.
----------
Tool tip of answer boxes 1 to 9.</extracomment>
        <translation>Ergebnis %1</translation>
    </message>
    <message>
        <source>Input %1</source>
        <extracomment>Name of an input box as a screen reader says it and as undo steps name it.
----------
Tool tip of an input box.</extracomment>
        <translation>Eingabe %1</translation>
    </message>
    <message>
        <source>Label %1</source>
        <extracomment>Name of a label as a screen reader says it and as undo steps name it.
----------
Tool tip of a label.</extracomment>
        <translation>Beschriftung %1</translation>
    </message>
    <message>
        <source>%1 tile</source>
        <extracomment>Screen-reader name of an operator tile; %1 is the operator&apos;s name, e.g. &quot;Addition&quot;.</extracomment>
        <translation>Kachel %1</translation>
    </message>
    <message>
        <source>Close Scheme</source>
        <translation>Schema schließen</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Answer%1</source>
        <extracomment>Tool tip of answer boxes 10 to 12 (written without the blank).</extracomment>
        <translation>Ergebnis %1</translation>
    </message>
    <message>
        <source>Label10</source>
        <extracomment>Tool tip of label 10 (written without the blank).</extracomment>
        <translation>Beschriftung 10</translation>
    </message>
    <message>
        <source>LabeL 16</source>
        <extracomment>Tool tip of label 16 (written with a capital L at the end).</extracomment>
        <translation>Beschriftung 16</translation>
    </message>
    <message>
        <source>Clear All Inputs</source>
        <translation>Alle Eingaben löschen</translation>
    </message>
    <message>
        <source>Clear All Answers</source>
        <translation>Alle Ergebnisse löschen</translation>
    </message>
    <message>
        <source>Unselect Answers</source>
        <translation>Ergebnisauswahl aufheben</translation>
    </message>
    <message>
        <source>Undo Box</source>
        <extracomment>Menu entry that takes back the last grouping box.</extracomment>
        <translation>Feld rückgängig</translation>
    </message>
    <message>
        <source>Sum of Selection</source>
        <translation>Summe der Auswahl</translation>
    </message>
    <message>
        <source>Multiply Selection</source>
        <translation>Auswahl multiplizieren</translation>
    </message>
    <message>
        <source>Average of Selection</source>
        <translation>Mittelwert der Auswahl</translation>
    </message>
    <message>
        <source>Square Root of Selection</source>
        <translation>Quadratwurzel der Auswahl</translation>
    </message>
    <message>
        <source>Square of Selection</source>
        <translation>Quadrat der Auswahl</translation>
    </message>
    <message>
        <source>Cosine Operations</source>
        <translation>Kosinusfunktionen</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Sine Operations</source>
        <translation>Sinusfunktionen</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>Tangent Operations</source>
        <translation>Tangensfunktionen</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Add to Previous</source>
        <translation>Zum vorigen Ergebnis addieren</translation>
    </message>
    <message>
        <source>Subtract from Previous</source>
        <translation>Vom vorigen Ergebnis subtrahieren</translation>
    </message>
    <message>
        <source>Multiply to Previous</source>
        <translation>Mit vorigem Ergebnis multiplizieren</translation>
    </message>
    <message>
        <source>Divide from Previous</source>
        <translation>Voriges Ergebnis durch Auswahl teilen</translation>
    </message>
    <message>
        <source>Grouping Box</source>
        <translation>Gruppierungsfeld</translation>
    </message>
    <message>
        <source>Justification</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>alignment</comment>
        <extracomment>Text alignment of a label.</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <comment>alignment</comment>
        <extracomment>Text alignment of a label.</extracomment>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>alignment</comment>
        <extracomment>Text alignment of a label.</extracomment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Border</source>
        <extracomment>Menu entry that draws a frame around a label.</extracomment>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Font Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Graphical</source>
        <extracomment>Menu entry that draws a label as a raised, shaded panel.</extracomment>
        <translation>Grafisch</translation>
    </message>
    <message>
        <source>2 Decimal Places</source>
        <translation>2 Dezimalstellen</translation>
    </message>
    <message>
        <source>4 Decimal Places</source>
        <translation>4 Dezimalstellen</translation>
    </message>
    <message>
        <source>Re-Calculate</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Formula Data</source>
        <translation>Formeldaten</translation>
    </message>
    <message>
        <source>- No Formula</source>
        <extracomment>After an answer&apos;s letter in the printed formula list: &quot;A1 - No Formula&quot;.</extracomment>
        <translation>- Keine Formel</translation>
    </message>
    <message>
        <source>Tabulix</source>
        <extracomment>The product&apos;s name; usually kept as it is.</extracomment>
        <translation>Tabulix</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step to take back, e.g. &quot;Sum of Selection&quot; or &quot;Typing in Input 3&quot;.</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step to make again, e.g. &quot;Sum of Selection&quot; or &quot;Typing in Input 3&quot;.</extracomment>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Typing in %1</source>
        <extracomment>Undo step; %1 is a box, e.g. &quot;Input 3&quot;.</extracomment>
        <translation>Eintrag in %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <extracomment>Undo step; %1 is a box, e.g. &quot;Label 2&quot;.</extracomment>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Label Format</source>
        <translation>Beschriftungsformat</translation>
    </message>
    <message>
        <source>Heading Text</source>
        <translation>Überschriftstext</translation>
    </message>
    <message>
        <source>Evaluate %1</source>
        <extracomment>Undo step; %1 is an answer box, e.g. &quot;Answer 2&quot;.</extracomment>
        <translation>%1 auswerten</translation>
    </message>
    <message>
        <source>Show Formula of %1</source>
        <extracomment>Undo step; %1 is an answer box, e.g. &quot;Answer 2&quot;.</extracomment>
        <translation>Formel von %1 anzeigen</translation>
    </message>
    <message>
        <source>Label Borders</source>
        <translation>Beschriftungsrahmen</translation>
    </message>
    <message>
        <source>Label Font Bold</source>
        <translation>Beschriftung fett</translation>
    </message>
    <message>
        <source>Copy Scheme as Table</source>
        <extracomment>The shown boxes as a table on the clipboard, for a spreadsheet (Ctrl+Shift+C).</extracomment>
        <translation>Schema als Tabelle kopieren</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Tabulix Options</source>
        <translation>Tabulix-Optionen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>   Trigonometry As:</source>
        <translation>   Winkeleinheit:</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>Gradians</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>   Other</source>
        <translation>   Sonstiges</translation>
    </message>
    <message>
        <source>Show Tips at start-up</source>
        <translation>Tipps beim Start zeigen</translation>
    </message>
    <message>
        <source>Auto Save Graph Data</source>
        <translation>Grafikdaten automatisch sichern</translation>
    </message>
    <message>
        <source>Re-open a scheme for changes to take effect.</source>
        <translation>Schema neu öffnen, damit Änderungen wirken.</translation>
    </message>
    <message>
        <source>Close Options</source>
        <translation>Optionen schließen</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation>Wussten Sie schon ...</translation>
    </message>
    <message>
        <source>Next Tip</source>
        <translation>Neuer Tipp</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>That the %1 file was not found? <byte value="xd"/>
<byte value="xd"/>
Create a text file named %1 using NotePad with 1 tip per line. Then place it in the same directory as the application. </source>
        <extracomment>%1 is the tips file&apos;s name.</extracomment>
        <translation>Dass die Datei %1 nicht gefunden wurde? <byte value="xd"/>
<byte value="xd"/>
Erstellen Sie mit NotePad eine Textdatei namens %1 mit einem Tipp pro Zeile. Legen Sie sie dann in denselben Ordner wie das Programm. </translation>
    </message>
    <message>
        <source>Tabulix 7</source>
        <translation>Tabulix 7</translation>
    </message>
    <message>
        <source>Tabulix</source>
        <translation>Tabulix</translation>
    </message>
    <message>
        <source>Calculation design software by Kestrelworks</source>
        <translation>Software für Rechenformulare von Kestrelworks</translation>
    </message>
    <message>
        <source>Do you have the latest version?</source>
        <translation>Haben Sie die neueste Version?</translation>
    </message>
    <message>
        <source>Go to</source>
        <extracomment>Followed by the &quot;Website&quot; link and &quot;for updated versions.&quot;.</extracomment>
        <translation>Unter</translation>
    </message>
    <message>
        <source>for updated versions.</source>
        <translation>finden Sie neuere Versionen.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The user manual could not be opened. It should be at:
%1</source>
        <extracomment>%1 is the manual&apos;s path.</extracomment>
        <translation>Das Benutzerhandbuch konnte nicht geöffnet werden. Es sollte hier liegen:
%1</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Send to Scheme</source>
        <translation>In Schema einfügen</translation>
    </message>
    <message>
        <source>Assign Formula</source>
        <translation>Formel zuweisen</translation>
    </message>
    <message>
        <source>Clear Formula</source>
        <translation>Formel löschen</translation>
    </message>
    <message>
        <source>Formula Data</source>
        <translation>Formeldaten</translation>
    </message>
    <message>
        <source>Reveal Formula</source>
        <translation>Formel anzeigen</translation>
    </message>
    <message>
        <source>Equation Wizard</source>
        <translation>Formel-Assistent</translation>
    </message>
    <message>
        <source>Build Equation</source>
        <extracomment>One run of Click&amp;Build into one answer, as an undo step</extracomment>
        <translation>Formel bauen</translation>
    </message>
    <message>
        <source>Drop on Operator</source>
        <extracomment>A box dropped on an operator tile, as an undo step</extracomment>
        <translation>Auf Operator ziehen</translation>
    </message>
    <message>
        <source>Input Value</source>
        <extracomment>A value set for an input box from the command line, as an undo step</extracomment>
        <translation>Eingabewert</translation>
    </message>
    <message>
        <source>The scheme has not been saved yet.</source>
        <extracomment>Why a scheme never saved cannot be saved in place</extracomment>
        <translation>Das Schema wurde noch nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Missing (</source>
        <extracomment>Hint beside a formula whose brackets do not pair.</extracomment>
        <translation>( fehlt</translation>
    </message>
    <message>
        <source>Missing )</source>
        <extracomment>Hint beside a formula whose brackets do not pair.</extracomment>
        <translation>) fehlt</translation>
    </message>
    <message>
        <source>Place brackets around operations to be performed first.</source>
        <translation>Setzen Sie Klammern um Rechnungen, die zuerst erfolgen sollen.</translation>
    </message>
    <message>
        <source>Invalid: Check equation or use Drag&amp;Drop Operators instead.</source>
        <translation>Ungültig: Prüfen Sie die Formel oder nutzen Sie die Drag&amp;Drop-Operatoren.</translation>
    </message>
    <message>
        <source>Invalid Entry:   </source>
        <extracomment>Start of a message; the refused entry follows the blanks.</extracomment>
        <translation>Ungültige Eingabe:   </translation>
    </message>
    <message>
        <source>Invalid Data Entry</source>
        <translation>Ungültige Dateneingabe</translation>
    </message>
    <message>
        <source>Do not use a comma</source>
        <translation>Kein Komma verwenden</translation>
    </message>
    <message>
        <source>There are no more input boxes.</source>
        <translation>Es gibt keine weiteren Eingabefelder.</translation>
    </message>
    <message>
        <source>There are no more answer boxes.</source>
        <translation>Es gibt keine weiteren Ergebnisfelder.</translation>
    </message>
    <message>
        <source>There are no more labels.</source>
        <translation>Es gibt keine weiteren Beschriftungen.</translation>
    </message>
    <message>
        <source>Sum of Selection = %1</source>
        <extracomment>%1 is the number.</extracomment>
        <translation>Summe der Auswahl = %1</translation>
    </message>
    <message>
        <source>Multiplication of Selection = %1</source>
        <extracomment>%1 is the number.</extracomment>
        <translation>Produkt der Auswahl = %1</translation>
    </message>
    <message>
        <source>Average of Selection = %1</source>
        <extracomment>%1 is the number.</extracomment>
        <translation>Mittelwert der Auswahl = %1</translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>Select Input boxes to average</source>
        <translation>Wählen Sie Eingabefelder für den Mittelwert</translation>
    </message>
    <message>
        <source>Select Input boxes for square root</source>
        <translation>Wählen Sie Eingabefelder für die Quadratwurzel</translation>
    </message>
    <message>
        <source>Select Input boxes to square</source>
        <translation>Wählen Sie Eingabefelder zum Quadrieren</translation>
    </message>
    <message>
        <source>Memory OverFlow.</source>
        <translation>Speicherüberlauf.</translation>
    </message>
    <message>
        <source>Select an Answer Box to Add to.</source>
        <translation>Wählen Sie das Ergebnisfeld, zu dem addiert werden soll.</translation>
    </message>
    <message>
        <source>Select an Answer Box to Subtract from.</source>
        <translation>Wählen Sie das Ergebnisfeld, von dem subtrahiert werden soll.</translation>
    </message>
    <message>
        <source>Select an Answer Box to Mulitply to.</source>
        <translation>Wählen Sie das Ergebnisfeld, das multipliziert werden soll.</translation>
    </message>
    <message>
        <source>Select an Answer Box to Divide from.</source>
        <translation>Wählen Sie das Ergebnisfeld, das geteilt werden soll.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation>Schema speichern</translation>
    </message>
    <message>
        <source>Save As:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Click to overwrite</source>
        <translation>Zum Überschreiben klicken</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Close Dialog</source>
        <translation>Dialog schließen</translation>
    </message>
    <message>
        <source>Please select a file.</source>
        <translation>Bitte wählen Sie eine Datei aus.</translation>
    </message>
    <message>
        <source>There is no open scheme to save.</source>
        <translation>Es ist kein Schema zum Speichern geöffnet.</translation>
    </message>
    <message>
        <source>Tabulix</source>
        <translation>Tabulix</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation>Möchten Sie diese Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Entry of the Shared menu.
----------
Button of the start page that opens the saved scheme chosen in the list.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Entry of the Shared menu.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Tabulix - Open a shared scheme</source>
        <translation>Tabulix - Geteiltes Schema öffnen</translation>
    </message>
    <message>
        <source>Tabulix - Save scheme to share</source>
        <translation>Tabulix - Schema zum Teilen speichern</translation>
    </message>
    <message>
        <source>Invalid</source>
        <extracomment>Short message after a file name that cannot be used.</extracomment>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>The scheme could not be opened.

</source>
        <translation>Das Schema konnte nicht geöffnet werden.

</translation>
    </message>
    <message>
        <source>The scheme could not be saved.

</source>
        <translation>Das Schema konnte nicht gespeichert werden.

</translation>
    </message>
    <message>
        <source>The scheme cannot be kept as LastSession, so it stays open.

</source>
        <translation>Das Schema kann nicht als LastSession behalten werden und bleibt daher geöffnet.

</translation>
    </message>
    <message>
        <source>Tabulix did not close normally. Open the scheme you were working on?</source>
        <translation>Tabulix wurde nicht ordnungsgemäß beendet. Möchten Sie das Schema öffnen, an dem Sie gearbeitet haben?</translation>
    </message>
    <message>
        <source>Open Recovered Scheme</source>
        <translation>Schema wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Button: throw the recovered scheme away.</extracomment>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Open Saved Scheme</source>
        <translation>Gespeichertes Schema öffnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open a Sample</source>
        <translation>Beispiel öffnen</translation>
    </message>
    <message>
        <source>or Choose a template</source>
        <translation>oder Vorlage wählen</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Kurzhilfe</translation>
    </message>
    <message>
        <source>Field Planting</source>
        <translation>Feldbepflanzung</translation>
    </message>
    <message>
        <source>Appliance Cost</source>
        <translation>Gerätekosten</translation>
    </message>
    <message>
        <source>Packaging Stats</source>
        <translation>Verpackungsstatistik</translation>
    </message>
    <message>
        <source>Disposable Income</source>
        <translation>Verfügbares Einkommen</translation>
    </message>
    <message>
        <source>Right click on scheme window to reveal popup menu.</source>
        <translation>Rechtsklick auf das Schemafenster öffnet ein Kontextmenü.</translation>
    </message>
    <message>
        <source>Right click on Answer boxes to reveal popup menu.</source>
        <translation>Rechtsklick auf Ergebnisfelder öffnet ein Kontextmenü.</translation>
    </message>
    <message>
        <source>Right click on Input boxes to gain focus.</source>
        <translation>Rechtsklick auf Eingabefelder setzt den Fokus.</translation>
    </message>
    <message>
        <source>Left click and drag selection box around components.</source>
        <translation>Linksklick und Ziehen rahmt Elemente zur Auswahl ein.</translation>
    </message>
    <message>
        <source>Left click on components to move them.</source>
        <translation>Elemente mit der linken Maustaste verschieben.</translation>
    </message>
    <message>
        <source>Left click on scheme window to position crosshairs.</source>
        <translation>Linksklick in das Schemafenster setzt das Fadenkreuz.</translation>
    </message>
    <message>
        <source>Equation entries example: </source>
        <translation>Beispiele für Formeleinträge: </translation>
    </message>
    <message>
        <source>I1 for data in Input 1</source>
        <translation>I1 für Daten in Eingabe 1</translation>
    </message>
    <message>
        <source>A1 for data in Answer 1</source>
        <translation>A1 für Daten in Ergebnis 1</translation>
    </message>
    <message>
        <source>     Do not use an extension</source>
        <extracomment>Grey text in the save dialog&apos;s name field until it is clicked; keep the leading blanks.</extracomment>
        <translation>     Ohne Dateiendung eingeben</translation>
    </message>
    <message>
        <source>Tabulix scheme</source>
        <extracomment>A scheme&apos;s file with its two companion files beside it, as shared with others.</extracomment>
        <translation>Tabulix-Schema</translation>
    </message>
    <message>
        <source>Tabulix scheme in a data folder</source>
        <extracomment>A scheme&apos;s file in the program&apos;s data folder, its companions in the folder &quot;resource&quot; there.</extracomment>
        <translation>Tabulix-Schema in einem Datenordner</translation>
    </message>
    <message>
        <source>Tabulix scheme as JSON</source>
        <translation>Tabulix-Schema als JSON</translation>
    </message>
    <message>
        <source>CSV table</source>
        <extracomment>The shown boxes as a table for spreadsheets.</extracomment>
        <translation>CSV-Tabelle</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A reason about a file: %1 the file, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason (&quot;No such file or directory&quot;).</extracomment>
        <translation>%1: kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: cannot write: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: an interrupted save could not be undone: %2</source>
        <translation>%1: ein unterbrochenes Speichern konnte nicht rückgängig gemacht werden: %2</translation>
    </message>
    <message>
        <source>%1: is a folder, not a file</source>
        <translation>%1: ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1: is too large</source>
        <translation>%1: ist zu groß</translation>
    </message>
    <message>
        <source>cannot read: no percentage file given</source>
        <translation>kann nicht gelesen werden: keine Prozentdatei angegeben</translation>
    </message>
    <message>
        <source>the data folder could not be detected</source>
        <translation>der Datenordner konnte nicht ermittelt werden</translation>
    </message>
    <message>
        <source>%1: is not a valid file name</source>
        <extracomment>%1 the name given for a scheme.</extracomment>
        <translation>%1: ist kein gültiger Dateiname</translation>
    </message>
    <message>
        <source>no scheme file given</source>
        <translation>keine Schemadatei angegeben</translation>
    </message>
    <message>
        <source>%1: schemes are written in this format, not read from it</source>
        <translation>%1: Schemata werden in diesem Format geschrieben, nicht daraus gelesen</translation>
    </message>
    <message>
        <source>%1: schemes are read from this format, not written in it</source>
        <translation>%1: Schemata werden aus diesem Format gelesen, nicht darin geschrieben</translation>
    </message>
    <message>
        <source>holds too few values: expected %1, found %2</source>
        <extracomment>%1 how many values the file must hold, %2 how many it holds.</extracomment>
        <translation>enthält zu wenige Werte: erwartet %1, gefunden %2</translation>
    </message>
    <message>
        <source>value %1 is not a number: %2</source>
        <extracomment>%1 the value&apos;s number in the file, %2 the text found there, in quotes.</extracomment>
        <translation>Wert %1 ist keine Zahl: %2</translation>
    </message>
    <message>
        <source>value %1 (%2) is out of range</source>
        <extracomment>%1 the value&apos;s number in the file, %2 its field name in the format (kept in English).</extracomment>
        <translation>Wert %1 (%2) liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>pie section value %1 is out of range</source>
        <extracomment>%1 the field name of the pie section in the format (kept in English).</extracomment>
        <translation>Wert des Kreissegments %1 liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>%1 of %2 %3 is out of range</source>
        <extracomment>Writing: %1 &quot;value&quot;, &quot;left&quot; or &quot;top&quot;, %2 &quot;input&quot;, &quot;answer&quot; or &quot;label&quot;, %3 its number.</extracomment>
        <translation>%1 von %2 %3 liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>%1 of %2 %3 (%4) is out of range</source>
        <extracomment>Writing: as before, %4 the number that cannot be written.</extracomment>
        <translation>%1 von %2 %3 (%4) liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>left of the pie is out of range</source>
        <translation>left des Kreisdiagramms liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>top of the pie is out of range</source>
        <translation>top des Kreisdiagramms liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>bad record length: a record file holds 87 records of 481 bytes (41847 bytes), this one has %1</source>
        <extracomment>%1 the file&apos;s length in bytes.</extracomment>
        <translation>falsche Datensatzlänge: eine Datensatzdatei enthält 87 Datensätze zu 481 Bytes (41847 Bytes), diese hat %1</translation>
    </message>
    <message>
        <source>%1: %2 is not a number: %3</source>
        <extracomment>%1 &quot;record 3 (label 3)&quot;, %2 the field&apos;s name in the format (kept in English), %3 the text found, in quotes.</extracomment>
        <translation>%1: %2 ist keine Zahl: %3</translation>
    </message>
    <message>
        <source>record %1: %2 is out of range</source>
        <extracomment>%1 the record&apos;s number, %2 the field&apos;s name in the format (kept in English).</extracomment>
        <translation>record %1: %2 liegt außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, a character scheme files cannot keep (they keep only Western European characters)</source>
        <translation>%1 enthält „%2“, ein Zeichen, das Schemadateien nicht speichern können (sie speichern nur westeuropäische Zeichen)</translation>
    </message>
    <message>
        <source>label %1</source>
        <translation>Beschriftung %1</translation>
    </message>
    <message>
        <source>the heading</source>
        <translation>die Überschrift</translation>
    </message>
    <message>
        <source>the formula of answer %1</source>
        <translation>die Formel von Ergebnis %1</translation>
    </message>
    <message>
        <source>bad JSON: %1</source>
        <extracomment>%1 the JSON parser&apos;s own message (in English).</extracomment>
        <translation>fehlerhaftes JSON: %1</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1: fehlt</translation>
    </message>
    <message>
        <source>%1: expected an object</source>
        <translation>%1: Objekt erwartet</translation>
    </message>
    <message>
        <source>%1: expected an array of %2</source>
        <extracomment>%2 how many entries the array must have.</extracomment>
        <translation>%1: Liste mit %2 Einträgen erwartet</translation>
    </message>
    <message>
        <source>%1: expected a text</source>
        <translation>%1: Text erwartet</translation>
    </message>
    <message>
        <source>%1: expected a number</source>
        <translation>%1: Zahl erwartet</translation>
    </message>
    <message>
        <source>%1: expected a whole number</source>
        <translation>%1: ganze Zahl erwartet</translation>
    </message>
    <message>
        <source>%1: expected true or false</source>
        <translation>%1: true oder false erwartet</translation>
    </message>
    <message>
        <source>%1: expected &quot;left&quot;, &quot;center&quot; or &quot;right&quot;</source>
        <translation>%1: „left“, „center“ oder „right“ erwartet</translation>
    </message>
    <message>
        <source>%1: expected %2</source>
        <extracomment>%2 the number the entry must have.</extracomment>
        <translation>%1: %2 erwartet</translation>
    </message>
    <message>
        <source>Share...</source>
        <extracomment>Entry of the Shared menu: the open scheme as one file to send to others.</extracomment>
        <translation>Teilen ...</translation>
    </message>
    <message>
        <source>Export...</source>
        <extracomment>Entry of the Shared menu: the open scheme as a table, a document or a picture.</extracomment>
        <translation>Exportieren ...</translation>
    </message>
    <message>
        <source>Tabulix - Share the scheme as one file</source>
        <translation>Tabulix - Schema als eine Datei teilen</translation>
    </message>
    <message>
        <source>Tabulix - Export the scheme</source>
        <translation>Tabulix - Schema exportieren</translation>
    </message>
    <message>
        <source>Tabulix schemes</source>
        <extracomment>The open dialog&apos;s first filter: every kind of scheme file it opens.</extracomment>
        <translation>Tabulix-Schemata</translation>
    </message>
    <message>
        <source>CSV, comma, point decimals</source>
        <extracomment>A table for any program: fields separated by commas, numbers with a decimal point.</extracomment>
        <translation>CSV, Komma, Dezimalpunkt</translation>
    </message>
    <message>
        <source>CSV for spreadsheets in this language</source>
        <extracomment>A table as spreadsheets in the user&apos;s language read it (semicolons and decimal commas where the decimal mark is a comma).</extracomment>
        <translation>CSV für Tabellenkalkulationen in dieser Sprache</translation>
    </message>
    <message>
        <source>JSON</source>
        <translation>JSON</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>The scheme could not be shared.

</source>
        <translation>Das Schema konnte nicht geteilt werden.

</translation>
    </message>
    <message>
        <source>%1: is not a Tabulix shared scheme</source>
        <translation>%1: ist kein weitergegebenes Tabulix-Schema</translation>
    </message>
    <message>
        <source>%1: the file is damaged: %2</source>
        <extracomment>%2 the archive library&apos;s own reason (in English): &quot;CRC error&quot;.</extracomment>
        <translation>%1: die Datei ist beschädigt: %2</translation>
    </message>
    <message>
        <source>cannot pack the scheme&apos;s files: %1</source>
        <extracomment>%1 the archive library&apos;s own reason (in English).</extracomment>
        <translation>die Dateien des Schemas lassen sich nicht packen: %1</translation>
    </message>
    <message>
        <source>it ends before the list of its entries</source>
        <extracomment>Why a shared scheme is damaged: its end, where a zip lists its entries, is missing.</extracomment>
        <translation>sie endet vor der Liste ihrer Einträge</translation>
    </message>
    <message>
        <source>%1: an entry is missing: %2</source>
        <extracomment>%2 the entry&apos;s name inside the file, kept as it is: &quot;scheme.tbx2&quot;.</extracomment>
        <translation>%1: ein Eintrag fehlt: %2</translation>
    </message>
    <message>
        <source>%1: the entry %2 is too large (more than %3 bytes)</source>
        <extracomment>%2 the entry&apos;s name inside the file, %3 the most it may hold, in bytes.</extracomment>
        <translation>%1: der Eintrag %2 ist zu groß (mehr als %3 Bytes)</translation>
    </message>
    <message>
        <source>%1: the entries are too large together (more than %2 bytes)</source>
        <extracomment>%2 the most the entries may hold together, in bytes.</extracomment>
        <translation>%1: die Einträge sind zusammen zu groß (mehr als %2 Bytes)</translation>
    </message>
    <message>
        <source>Tabulix scheme to share</source>
        <extracomment>The scheme&apos;s three files packed into one file, to send to someone.</extracomment>
        <translation>Tabulix-Schema zum Weitergeben</translation>
    </message>
    <message>
        <source>The scheme could not be exported.

</source>
        <translation>Das Schema konnte nicht exportiert werden.

</translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Graph</source>
        <extracomment>Caption of the pie-graph window.</extracomment>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Enter Data</source>
        <translation>Daten eingeben</translation>
    </message>
    <message>
        <source>Create Graph</source>
        <translation>Grafik erstellen</translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>Send to Scheme</source>
        <translation>In Schema einfügen</translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation>Grafik schließen</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column head over the names of the pie&apos;s slices.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>Column head over the numbers of the pie&apos;s slices.</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Enter data and click Create in the toolbar.</source>
        <translation>Geben Sie Daten ein und klicken Sie oben auf &quot;Grafik erstellen&quot;.</translation>
    </message>
    <message>
        <source>      Field Name                 Field Data            </source>
        <extracomment>Head of the legend&apos;s two columns; the blanks place the words over the columns.</extracomment>
        <translation>      Feldname                   Feldwert              </translation>
    </message>
    <message>
        <source>Data Total       </source>
        <extracomment>Followed by the total; the blanks keep the number in its column.</extracomment>
        <translation>Datensumme       </translation>
    </message>
    <message>
        <source>Remaining Percent     </source>
        <extracomment>Followed by the percent left over; the blanks keep the number in its column.</extracomment>
        <translation>Rest in Prozent       </translation>
    </message>
    <message>
        <source>The data total is not above 0: no shares to draw.</source>
        <translation>Die Datensumme ist nicht größer als 0: keine Anteile zu zeichnen.</translation>
    </message>
    <message>
        <source>too large</source>
        <extracomment>Shown in place of the total after &quot;Data Total&quot;.</extracomment>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>The data total is too large to chart: no shares to draw.</source>
        <translation>Die Datensumme ist zu groß für ein Diagramm: keine Anteile zu zeichnen.</translation>
    </message>
    <message>
        <source>Open Graph Data</source>
        <translation>Grafikdaten öffnen</translation>
    </message>
    <message>
        <source>Open graph data from a scheme you previously saved.</source>
        <translation>Öffnen Sie Grafikdaten aus einem zuvor gespeicherten Schema.</translation>
    </message>
    <message>
        <source>Open Data</source>
        <translation>Daten öffnen</translation>
    </message>
    <message>
        <source>Close Dialog</source>
        <translation>Dialog schließen</translation>
    </message>
    <message>
        <source>No data in file.</source>
        <translation>Keine Daten in der Datei.</translation>
    </message>
</context>
<context>
    <name>Operators</name>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>Insert  (  </source>
        <translation>Einfügen  (  </translation>
    </message>
    <message>
        <source>Insert  )  </source>
        <translation>Einfügen  )  </translation>
    </message>
    <message>
        <source>Solve equation</source>
        <translation>Formel auswerten</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>ArcSine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>ArcCosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>ArcTangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The folder path could not be detected</source>
        <translation>Der Ordnerpfad konnte nicht ermittelt werden</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be kept: scheme files keep only Western European characters.</source>
        <extracomment>A character refused in a field whose text goes into scheme files; %1 is the character.</extracomment>
        <translation>Das Zeichen &quot;%1&quot; kann nicht gespeichert werden: Schemadateien speichern nur westeuropäische Zeichen.</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <extracomment>Tool tip of the close button of the program&apos;s own windows.</extracomment>
        <translation>Dialog schließen</translation>
    </message>
    <message>
        <source>Tabulix</source>
        <extracomment>Title of result and prompt messages: the product&apos;s name, usually kept.</extracomment>
        <translation>Tabulix</translation>
    </message>
    <message>
        <source>Tabulix Help</source>
        <translation>Tabulix-Hilfe</translation>
    </message>
    <message>
        <source>Kestrelworks</source>
        <extracomment>Title of limit warnings: the maker&apos;s name, usually kept.</extracomment>
        <translation>Kestrelworks</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Do not use a &apos;$&apos;</source>
        <translation>Kein &apos;$&apos; verwenden</translation>
    </message>
    <message>
        <source>Do not use a &apos;%&apos;</source>
        <translation>Kein &apos;%&apos; verwenden</translation>
    </message>
    <message>
        <source>Do not use an &apos;=&apos;</source>
        <translation>Kein &apos;=&apos; verwenden</translation>
    </message>
    <message>
        <source>Did you mean &apos;/&apos; ?</source>
        <translation>Meinten Sie &apos;/&apos; ?</translation>
    </message>
    <message>
        <source>Consider using brackets ()</source>
        <translation>Verwenden Sie ggf. Klammern ()</translation>
    </message>
    <message>
        <source>No errors found</source>
        <translation>Keine Fehler gefunden</translation>
    </message>
    <message>
        <source>Formula: </source>
        <extracomment>Before an answer&apos;s formula in what a screen reader is told about the answer box.</extracomment>
        <translation>Formel: </translation>
    </message>
    <message>
        <source>Analyze Answer %1 Equation</source>
        <extracomment>Title of the analysis of answer %1&apos;s formula.</extracomment>
        <translation>Formel von Ergebnis %1 analysieren</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Tabulix  7               by Kestrelworks</source>
        <extracomment>Caption of the main window: product, version and maker, spaced apart.</extracomment>
        <translation>Tabulix  7               von Kestrelworks</translation>
    </message>
    <message>
        <source>Shared</source>
        <extracomment>Top-bar button whose menu opens and saves schemes anywhere on disk (to share them).</extracomment>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Top-bar button that shows the start page with the saved schemes.</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Graph</source>
        <extracomment>Top-bar button that opens the pie-graph window.</extracomment>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>X</source>
        <comment>close button</comment>
        <extracomment>The window&apos;s close button, a single letter drawn in a small square.</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>No Active Answers</source>
        <translation>Kein Ergebnis aktiv</translation>
    </message>
    <message>
        <source>(select an Answer option)</source>
        <translation>(Ergebnis-Option wählen)</translation>
    </message>
    <message>
        <source>Answer %1 Active</source>
        <extracomment>Caption of the side panel; %1 is the answer&apos;s number.</extracomment>
        <translation>Ergebnis %1 aktiv</translation>
    </message>
    <message>
        <source>Equation Wizard</source>
        <translation>Formel-Assistent</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Analyze Formulas</source>
        <translation>Formeln analysieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button that empties the formula box.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear Formula</source>
        <translation>Formel löschen</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Label Borders</source>
        <translation>Beschriftungsrahmen</translation>
    </message>
    <message>
        <source>Label Font Bold</source>
        <translation>Beschriftung fett</translation>
    </message>
    <message>
        <source>X</source>
        <comment>tick mark</comment>
        <extracomment>The tick in a small square beside &quot;Label Borders&quot; and &quot;Label Font Bold&quot;.</extracomment>
        <translation>X</translation>
    </message>
    <message>
        <source>Enter or edit formula:</source>
        <translation>Formel eingeben/ändern:</translation>
    </message>
    <message>
        <source>Formula data</source>
        <translation>Formeldaten</translation>
    </message>
    <message>
        <source>Click to Assign</source>
        <translation>Zum Zuweisen klicken</translation>
    </message>
    <message>
        <source>Press Enter when finished</source>
        <translation>Mit Enter abschließen</translation>
    </message>
    <message>
        <source>DragDrop Tracker</source>
        <translation>Drag&amp;Drop-Protokoll</translation>
    </message>
    <message>
        <source>Tracks Operator Drops</source>
        <translation>Protokolliert abgelegte Operatoren</translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>Single-letter button that empties the drag-and-drop tracker (&quot;C&quot; for clear).</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear Tracker</source>
        <translation>Protokoll löschen</translation>
    </message>
    <message>
        <source>Switch to Scheme</source>
        <translation>Zum Schema</translation>
    </message>
    <message>
        <source>Switch to Graph</source>
        <translation>Zur Grafik</translation>
    </message>
    <message>
        <source>Calculate an Equation</source>
        <translation>Ausdruck berechnen</translation>
    </message>
    <message>
        <source>Enter Equation &amp; press Enter</source>
        <translation>Ausdruck eingeben und Enter drücken</translation>
    </message>
    <message>
        <source>Scheme Wizard</source>
        <translation>Schema-Assistent</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>Neues Schema</translation>
    </message>
    <message>
        <source>Blank Scheme</source>
        <translation>Leeres Schema</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the start page.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cannot open the scheme &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation>Das Schema &quot;%1&quot; kann nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <source>unknown failure</source>
        <extracomment>The reason in that message when the failure had none.</extracomment>
        <translation>unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>7 Input - 3 Answer</source>
        <translation>7 Eingaben - 3 Ergebnisse</translation>
    </message>
    <message>
        <source>6 Input - 6 Answer</source>
        <translation>6 Eingaben - 6 Ergebnisse</translation>
    </message>
    <message>
        <source>6 Input - 3 Answer</source>
        <translation>6 Eingaben - 3 Ergebnisse</translation>
    </message>
    <message>
        <source>4 Input - 4 Answer</source>
        <translation>4 Eingaben - 4 Ergebnisse</translation>
    </message>
    <message>
        <source>8 Input - 2 Answer</source>
        <translation>8 Eingaben - 2 Ergebnisse</translation>
    </message>
</context>
</TS>
