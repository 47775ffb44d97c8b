<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Builders</name>
    <message>
        <source>Enter a Formula for the Answer box:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g.  (I2 * I5) + A2</source>
        <extracomment>Keep the formula as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>Button that stores the typed formula.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal</source>
        <extracomment>Button that shows the answer&apos;s stored formula.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1 Formula Data</source>
        <extracomment>%1 is the answer&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Answer is %1</source>
        <extracomment>%1 is the answer as its box shows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1 = 0</source>
        <extracomment>%1 is the answer&apos;s number; the &quot; = 0&quot; is its value after clearing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Answers selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an Answer box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Answer Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation simplified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid or Large Numbers: Try using a different calculating method.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click&amp;Build Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be sure the correct Answer Option has been chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click on Input or Answer boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on an Operator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use brackets around operations to be calculated first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Equals button when finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use trigonometry operations, click the trigonometry function Operator and then the Input or Answer box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input and Answer boxes will appear in the equation with their identifier, not the number they contain. Once the Equals button is clicked, Tabulix will remember the equation. New data can then be entered to the Input boxes and recalculated  using the equation you created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory OverFlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step-by-Step Equation Builder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation Wizard Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the first step for your equation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the next step for your equation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edit</source>
        <extracomment>Small button beside a step of the wizard that puts the step back into the entry line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard will generate your brackets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1</source>
        <extracomment>Caption of step %1 of the equation wizard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This example will show the steps in building the equation ((I2 * I1) + I8) / I4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the first step for your equation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the example, Input 2 is multiplied with Input 1:     I2 * I1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the Next button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first step is listed in the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the next step for your equation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may click on a step to insert it in the field as needed. In the example, Input 8 is added after the first step. Therefore, click on the first step, then enter + I8. If Input 8 was to be added before the first step, enter I8 +, then click on the first step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When finished, click the Done button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Add Input Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Answer Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-calculate formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <extracomment>Switch on the tool strip; its place is narrow.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Remove Grid Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading</source>
        <extracomment>Switch on the tool strip that shows the scheme&apos;s heading; its place is narrow.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Equation</source>
        <extracomment>Switch on the tool strip: answer boxes and operators then build a formula by clicks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and Build equations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1</source>
        <extracomment>Option buttons &quot;Answer 1&quot; .. &quot;Answer 12&quot; that choose the answer a formula is built for.
----------
Name of an answer box as a screen reader says it and as undo steps name it.
----------
Tool tip of answer boxes 1 to 9.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1</source>
        <extracomment>Name of an input box as a screen reader says it and as undo steps name it.
----------
Tool tip of an input box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label %1</source>
        <extracomment>Name of a label as a screen reader says it and as undo steps name it.
----------
Tool tip of a label.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tile</source>
        <extracomment>Screen-reader name of an operator tile; %1 is the operator&apos;s name, e.g. &quot;Addition&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer%1</source>
        <extracomment>Tool tip of answer boxes 10 to 12 (written without the blank).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label10</source>
        <extracomment>Tool tip of label 10 (written without the blank).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LabeL 16</source>
        <extracomment>Tool tip of label 16 (written with a capital L at the end).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unselect Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Box</source>
        <extracomment>Menu entry that takes back the last grouping box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum of Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average of Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Root of Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square of Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract from Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply to Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide from Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>alignment</comment>
        <extracomment>Text alignment of a label.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <comment>alignment</comment>
        <extracomment>Text alignment of a label.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <comment>alignment</comment>
        <extracomment>Text alignment of a label.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <extracomment>Menu entry that draws a frame around a label.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphical</source>
        <extracomment>Menu entry that draws a label as a raised, shaded panel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Decimal Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- No Formula</source>
        <extracomment>After an answer&apos;s letter in the printed formula list: &quot;A1 - No Formula&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulix</source>
        <extracomment>The product&apos;s name; usually kept as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step to take back, e.g. &quot;Sum of Selection&quot; or &quot;Typing in Input 3&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step to make again, e.g. &quot;Sum of Selection&quot; or &quot;Typing in Input 3&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing in %1</source>
        <extracomment>Undo step; %1 is a box, e.g. &quot;Input 3&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1</source>
        <extracomment>Undo step; %1 is a box, e.g. &quot;Label 2&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate %1</source>
        <extracomment>Undo step; %1 is an answer box, e.g. &quot;Answer 2&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Formula of %1</source>
        <extracomment>Undo step; %1 is an answer box, e.g. &quot;Answer 2&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Font Bold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Tabulix Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Trigonometry As:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tips at start-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Save Graph Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-open a scheme for changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you know...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That the %1 file was not found? <byte value="xd"/>
<byte value="xd"/>
Create a text file named %1 using NotePad with 1 tip per line. Then place it in the same directory as the application. </source>
        <extracomment>%1 is the tips file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulix 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation design software by Kestrelworks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you have the latest version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to</source>
        <extracomment>Followed by the &quot;Website&quot; link and &quot;for updated versions.&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for updated versions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user manual could not be opened. It should be at:
%1</source>
        <extracomment>%1 is the manual&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Missing (</source>
        <extracomment>Hint beside a formula whose brackets do not pair.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing )</source>
        <extracomment>Hint beside a formula whose brackets do not pair.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place brackets around operations to be performed first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid: Check equation or use Drag&amp;Drop Operators instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Entry:   </source>
        <extracomment>Start of a message; the refused entry follows the blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Data Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not use a comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no more input boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no more answer boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no more labels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum of Selection = %1</source>
        <extracomment>%1 is the number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplication of Selection = %1</source>
        <extracomment>%1 is the number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average of Selection = %1</source>
        <extracomment>%1 is the number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Input boxes to average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Input boxes for square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Input boxes to square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory OverFlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Answer Box to Add to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Answer Box to Subtract from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Answer Box to Mulitply to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Answer Box to Divide from.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no open scheme to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Entry of the Shared menu.
----------
Button of the start page that opens the saved scheme chosen in the list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Entry of the Shared menu.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulix - Open a shared scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulix - Save scheme to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulix scheme (*.tbx)</source>
        <extracomment>File-dialog filter; keep &quot;(*.tbx)&quot; as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <extracomment>Short message after a file name that cannot be used.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scheme could not be opened.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scheme could not be saved.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scheme cannot be kept as LastSession, so it stays open.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulix did not close normally. Open the scheme you were working on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recovered Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Button: throw the recovered scheme away.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Saved Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or Choose a template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Planting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appliance Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packaging Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disposable Income</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click on scheme window to reveal popup menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click on Answer boxes to reveal popup menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click on Input boxes to gain focus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click and drag selection box around components.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click on components to move them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left click on scheme window to position crosshairs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation entries example: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I1 for data in Input 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1 for data in Answer 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Graph</name>
    <message>
        <source>Graph</source>
        <extracomment>Caption of the pie-graph window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column head over the names of the pie&apos;s slices.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>Column head over the numbers of the pie&apos;s slices.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter data and click Create in the toolbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Field Name                 Field Data            </source>
        <extracomment>Head of the legend&apos;s two columns; the blanks place the words over the columns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Total       </source>
        <extracomment>Followed by the total; the blanks keep the number in its column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining Percent     </source>
        <extracomment>Followed by the percent left over; the blanks keep the number in its column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data total is not above 0: no shares to draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large</source>
        <extracomment>Shown in place of the total after &quot;Data Total&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data total is too large to chart: no shares to draw.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Graph Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open graph data from a scheme you previously saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data in file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Operators</name>
    <message>
        <source>Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert  (  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert  )  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArcSine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArcCosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ArcTangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>The folder path could not be detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be kept: scheme files keep only Western European characters.</source>
        <extracomment>A character refused in a field whose text goes into scheme files; %1 is the character.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close dialog</source>
        <extracomment>Tool tip of the close button of the program&apos;s own windows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulix</source>
        <extracomment>Title of result and prompt messages: the product&apos;s name, usually kept.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabulix Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrelworks</source>
        <extracomment>Title of limit warnings: the maker&apos;s name, usually kept.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Do not use a &apos;$&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not use a &apos;%&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not use an &apos;=&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you mean &apos;/&apos; ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consider using brackets ()</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No errors found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula: </source>
        <extracomment>Before an answer&apos;s formula in what a screen reader is told about the answer box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze Answer %1 Equation</source>
        <extracomment>Title of the analysis of answer %1&apos;s formula.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Tabulix  7               by Kestrelworks</source>
        <extracomment>Caption of the main window: product, version and maker, spaced apart.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared</source>
        <extracomment>Top-bar button whose menu opens and saves schemes anywhere on disk (to share them).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Top-bar button that shows the start page with the saved schemes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <extracomment>Top-bar button that opens the pie-graph window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <comment>close button</comment>
        <extracomment>The window&apos;s close button, a single letter drawn in a small square.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Active Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(select an Answer option)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1 Active</source>
        <extracomment>Caption of the side panel; %1 is the answer&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze Formulas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button that empties the formula box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Font Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <comment>tick mark</comment>
        <extracomment>The tick in a small square beside &quot;Label Borders&quot; and &quot;Label Font Bold&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter or edit formula:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to Assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter when finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DragDrop Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks Operator Drops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <extracomment>Single-letter button that empties the drag-and-drop tracker (&quot;C&quot; for clear).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate an Equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Equation &amp; press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Entry:   </source>
        <extracomment>Start of a message; the refused entry follows the blanks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the start page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the scheme &quot;%1&quot;.

%2</source>
        <extracomment>%1 is the file, %2 the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source>7 Input - 3 Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Input - 6 Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Input - 3 Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Input - 4 Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 Input - 2 Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
