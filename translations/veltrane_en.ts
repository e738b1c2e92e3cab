<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>C_ProgressBar</name>
    <message>
        <source>Data synchronization under process. Please wait...</source>
        <translation>Data synchronization under process. Please wait...</translation>
    </message>
</context>
<context>
    <name>CmdPassword</name>
    <message>
        <source>Administrator permission confirmation</source>
        <translation>Administrator permission confirmation</translation>
    </message>
    <message>
        <source>Panel unlock</source>
        <translation>Panel unlock</translation>
    </message>
    <message>
        <source>Please enter the administrator password:</source>
        <translation>Please enter the administrator password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CommIndicator</name>
    <message>
        <source>通信指示器  双击清空显示并保存到文件</source>
        <translation>Communication log  (double-click the record to clear it and save it to the file)</translation>
    </message>
    <message>
        <source>联机命令显示开关</source>
        <translation>Show sync bytes</translation>
    </message>
    <message>
        <source>通信记录</source>
        <translation>Communication record</translation>
    </message>
</context>
<context>
    <name>CommLog</name>
    <message>
        <source>联机查找: 发送(FE FA 23 23 23 0F + &apos;ZEL_CTRL&apos; + 21)到USB</source>
        <translation>Search: sent (FE FA 23 23 23 0F + &apos;ZEL_CTRL&apos; + 21) to USB</translation>
    </message>
    <message>
        <source>发送同步字FF</source>
        <translation>Sent sync byte FF</translation>
    </message>
    <message>
        <source>已进入联机！</source>
        <translation>Online!</translation>
    </message>
    <message>
        <source>数据校验失败！</source>
        <translation>Checksum failed!</translation>
    </message>
    <message>
        <source>Read incomplete: </source>
        <translation>Read incomplete: </translation>
    </message>
    <message>
        <source>发送: </source>
        <translation>Sent: </translation>
    </message>
    <message>
        <source>接收: </source>
        <translation>Received: </translation>
    </message>
</context>
<context>
    <name>ControlAccessibility</name>
    <message>
        <source>Toggle bypass</source>
        <translation>Toggle bypass</translation>
    </message>
    <message>
        <source>Toggle sign</source>
        <translation>Toggle sign</translation>
    </message>
    <message>
        <source>Edit gain</source>
        <translation>Edit gain</translation>
    </message>
    <message>
        <source>Edit frequency</source>
        <translation>Edit frequency</translation>
    </message>
    <message>
        <source>Edit Q</source>
        <translation>Edit Q</translation>
    </message>
    <message>
        <source>Peaking</source>
        <translation>Peaking</translation>
    </message>
    <message>
        <source>Low shelf</source>
        <translation>Low shelf</translation>
    </message>
    <message>
        <source>High shelf</source>
        <translation>High shelf</translation>
    </message>
    <message>
        <source>Bypasses the band or puts it back</source>
        <translation>Bypasses the band or puts it back</translation>
    </message>
    <message>
        <source>Switches the sign between + and -</source>
        <translation>Switches the sign between + and -</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>Offline Mode</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>peaking</source>
        <translation>peaking</translation>
    </message>
    <message>
        <source>low shelf</source>
        <translation>low shelf</translation>
    </message>
    <message>
        <source>high shelf</source>
        <translation>high shelf</translation>
    </message>
    <message>
        <source>, sign %1</source>
        <translation>, sign %1</translation>
    </message>
    <message>
        <source>%1 Hz, Q %2, %3</source>
        <translation>%1 Hz, Q %2, %3</translation>
    </message>
    <message>
        <source>, bypassed</source>
        <translation>, bypassed</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>(Hz)</source>
        <translation>(Hz)</translation>
    </message>
    <message>
        <source>(ms)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto control</source>
        <translation>Auto control</translation>
    </message>
    <message>
        <source>BYP</source>
        <translation>BYP</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>C Delay</source>
        <translation>C Delay</translation>
    </message>
    <message>
        <source>C Vol</source>
        <translation>C Vol</translation>
    </message>
    <message>
        <source>C mute</source>
        <translation>C mute</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Center page</source>
        <translation>Center page</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>Compressor Attack</source>
        <translation>Compressor Attack</translation>
    </message>
    <message>
        <source>Compressor Ratio</source>
        <translation>Compressor Ratio</translation>
    </message>
    <message>
        <source>Compressor Release</source>
        <translation>Compressor Release</translation>
    </message>
    <message>
        <source>Compressor Thrsh</source>
        <translation>Compressor Thrsh</translation>
    </message>
    <message>
        <source>Control Object</source>
        <translation>Control Object</translation>
    </message>
    <message>
        <source>Control Object Center</source>
        <translation>Control Object Center</translation>
    </message>
    <message>
        <source>Control Object Main</source>
        <translation>Control Object Main</translation>
    </message>
    <message>
        <source>Control Object Music</source>
        <translation>Control Object Music</translation>
    </message>
    <message>
        <source>Control Object Sub</source>
        <translation>Control Object Sub</translation>
    </message>
    <message>
        <source>Control Object Surr</source>
        <translation>Control Object Surr</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Damping</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Device Update:</source>
        <translation>Device Update:</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>Disc</translation>
    </message>
    <message>
        <source>Dry Vol</source>
        <translation>Dry Vol</translation>
    </message>
    <message>
        <source>EFF</source>
        <translation>EFF</translation>
    </message>
    <message>
        <source>EQ1</source>
        <translation>EQ1</translation>
    </message>
    <message>
        <source>EQ1 gain</source>
        <translation>EQ1 gain</translation>
    </message>
    <message>
        <source>EQ10</source>
        <translation>EQ10</translation>
    </message>
    <message>
        <source>EQ10 gain</source>
        <translation>EQ10 gain</translation>
    </message>
    <message>
        <source>EQ11</source>
        <translation>EQ11</translation>
    </message>
    <message>
        <source>EQ11 gain</source>
        <translation>EQ11 gain</translation>
    </message>
    <message>
        <source>EQ12</source>
        <translation>EQ12</translation>
    </message>
    <message>
        <source>EQ12 gain</source>
        <translation>EQ12 gain</translation>
    </message>
    <message>
        <source>EQ13</source>
        <translation>EQ13</translation>
    </message>
    <message>
        <source>EQ13 gain</source>
        <translation>EQ13 gain</translation>
    </message>
    <message>
        <source>EQ14</source>
        <translation>EQ14</translation>
    </message>
    <message>
        <source>EQ14 gain</source>
        <translation>EQ14 gain</translation>
    </message>
    <message>
        <source>EQ15</source>
        <translation>EQ15</translation>
    </message>
    <message>
        <source>EQ15 gain</source>
        <translation>EQ15 gain</translation>
    </message>
    <message>
        <source>EQ2</source>
        <translation>EQ2</translation>
    </message>
    <message>
        <source>EQ2 gain</source>
        <translation>EQ2 gain</translation>
    </message>
    <message>
        <source>EQ3</source>
        <translation>EQ3</translation>
    </message>
    <message>
        <source>EQ3 gain</source>
        <translation>EQ3 gain</translation>
    </message>
    <message>
        <source>EQ4</source>
        <translation>EQ4</translation>
    </message>
    <message>
        <source>EQ4 gain</source>
        <translation>EQ4 gain</translation>
    </message>
    <message>
        <source>EQ5</source>
        <translation>EQ5</translation>
    </message>
    <message>
        <source>EQ5 gain</source>
        <translation>EQ5 gain</translation>
    </message>
    <message>
        <source>EQ6</source>
        <translation>EQ6</translation>
    </message>
    <message>
        <source>EQ6 gain</source>
        <translation>EQ6 gain</translation>
    </message>
    <message>
        <source>EQ7</source>
        <translation>EQ7</translation>
    </message>
    <message>
        <source>EQ7 gain</source>
        <translation>EQ7 gain</translation>
    </message>
    <message>
        <source>EQ8</source>
        <translation>EQ8</translation>
    </message>
    <message>
        <source>EQ8 gain</source>
        <translation>EQ8 gain</translation>
    </message>
    <message>
        <source>EQ9</source>
        <translation>EQ9</translation>
    </message>
    <message>
        <source>EQ9 gain</source>
        <translation>EQ9 gain</translation>
    </message>
    <message>
        <source>Early Reflection</source>
        <translation>Early Reflection</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>Echo Damping</source>
        <translation>Echo Damping</translation>
    </message>
    <message>
        <source>Echo Delay</source>
        <translation>Echo Delay</translation>
    </message>
    <message>
        <source>Echo Dry Vol</source>
        <translation>Echo Dry Vol</translation>
    </message>
    <message>
        <source>Echo EQ</source>
        <translation>Echo EQ</translation>
    </message>
    <message>
        <source>Echo EQ1 gain</source>
        <translation>Echo EQ1 gain</translation>
    </message>
    <message>
        <source>Echo EQ2 gain</source>
        <translation>Echo EQ2 gain</translation>
    </message>
    <message>
        <source>Echo EQ3 gain</source>
        <translation>Echo EQ3 gain</translation>
    </message>
    <message>
        <source>Echo EQ4 gain</source>
        <translation>Echo EQ4 gain</translation>
    </message>
    <message>
        <source>Echo EQ5 gain</source>
        <translation>Echo EQ5 gain</translation>
    </message>
    <message>
        <source>Echo Hi-Pass</source>
        <translation>Echo Hi-Pass</translation>
    </message>
    <message>
        <source>Echo Lo-Pass</source>
        <translation>Echo Lo-Pass</translation>
    </message>
    <message>
        <source>Echo PreDelay</source>
        <translation>Echo PreDelay</translation>
    </message>
    <message>
        <source>Echo Rch Delay</source>
        <translation>Echo Rch Delay</translation>
    </message>
    <message>
        <source>Echo Rch PreDelay</source>
        <translation>Echo Rch PreDelay</translation>
    </message>
    <message>
        <source>Echo Repeat</source>
        <translation>Echo Repeat</translation>
    </message>
    <message>
        <source>Echo Vol</source>
        <translation>Echo Vol</translation>
    </message>
    <message>
        <source>Eff</source>
        <translation>Eff</translation>
    </message>
    <message>
        <source>Eff EQ</source>
        <translation>Eff EQ</translation>
    </message>
    <message>
        <source>Eff EQ1 gain</source>
        <translation>Eff EQ1 gain</translation>
    </message>
    <message>
        <source>Eff EQ2 gain</source>
        <translation>Eff EQ2 gain</translation>
    </message>
    <message>
        <source>Eff EQ3 gain</source>
        <translation>Eff EQ3 gain</translation>
    </message>
    <message>
        <source>Eff EQ4 gain</source>
        <translation>Eff EQ4 gain</translation>
    </message>
    <message>
        <source>Eff EQ5 gain</source>
        <translation>Eff EQ5 gain</translation>
    </message>
    <message>
        <source>Eff master volume</source>
        <translation>Eff master volume</translation>
    </message>
    <message>
        <source>Eff mute</source>
        <translation>Eff mute</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Effect page</source>
        <translation>Effect page</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>FBX</source>
        <translation>FBX</translation>
    </message>
    <message>
        <source>FBX 1</source>
        <translation>FBX 1</translation>
    </message>
    <message>
        <source>FBX 2</source>
        <translation>FBX 2</translation>
    </message>
    <message>
        <source>FBX 3</source>
        <translation>FBX 3</translation>
    </message>
    <message>
        <source>FBX OFF</source>
        <translation>FBX OFF</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Hi-Pass Filt</source>
        <translation>Hi-Pass Filt</translation>
    </message>
    <message>
        <source>Hi-Pass Filt frequency</source>
        <translation>Hi-Pass Filt frequency</translation>
    </message>
    <message>
        <source>Hi-Pass Filt type</source>
        <translation>Hi-Pass Filt type</translation>
    </message>
    <message>
        <source>High Cut</source>
        <translation>High Cut</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Init Mode</source>
        <translation>Init Mode</translation>
    </message>
    <message>
        <source>Init Volume</source>
        <translation>Init Volume</translation>
    </message>
    <message>
        <source>Key shift</source>
        <translation>Key shift</translation>
    </message>
    <message>
        <source>L Delay</source>
        <translation>L Delay</translation>
    </message>
    <message>
        <source>L Vol</source>
        <translation>L Vol</translation>
    </message>
    <message>
        <source>L mute</source>
        <translation>L mute</translation>
    </message>
    <message>
        <source>Later Reflection</source>
        <translation>Later Reflection</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Lo-Pass Filt</source>
        <translation>Lo-Pass Filt</translation>
    </message>
    <message>
        <source>Lo-Pass Filt frequency</source>
        <translation>Lo-Pass Filt frequency</translation>
    </message>
    <message>
        <source>Lo-Pass Filt type</source>
        <translation>Lo-Pass Filt type</translation>
    </message>
    <message>
        <source>Local computer:</source>
        <translation>Local computer:</translation>
    </message>
    <message>
        <source>Low Cut</source>
        <translation>Low Cut</translation>
    </message>
    <message>
        <source>Low-Pass Filt</source>
        <translation>Low-Pass Filt</translation>
    </message>
    <message>
        <source>Low-Pass Filt frequency</source>
        <translation>Low-Pass Filt frequency</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MIC</translation>
    </message>
    <message>
        <source>MUSIC</source>
        <translation>MUSIC</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Main page</source>
        <translation>Main page</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Masters and pages</source>
        <translation>Masters and pages</translation>
    </message>
    <message>
        <source>Max Volume</source>
        <translation>Max Volume</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>Mic</translation>
    </message>
    <message>
        <source>Mic 3 Vol</source>
        <translation>Mic 3 Vol</translation>
    </message>
    <message>
        <source>Mic Copy</source>
        <translation>Mic Copy</translation>
    </message>
    <message>
        <source>Mic Vol</source>
        <translation>Mic Vol</translation>
    </message>
    <message>
        <source>Mic master volume</source>
        <translation>Mic master volume</translation>
    </message>
    <message>
        <source>Mic mute</source>
        <translation>Mic mute</translation>
    </message>
    <message>
        <source>Mic page</source>
        <translation>Mic page</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Mode Copy</source>
        <translation>Mode Copy</translation>
    </message>
    <message>
        <source>Mode number:</source>
        <translation>Mode number:</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Music EX</source>
        <translation>Music EX</translation>
    </message>
    <message>
        <source>Music Input Source</source>
        <translation>Music Input Source</translation>
    </message>
    <message>
        <source>Music Vol</source>
        <translation>Music Vol</translation>
    </message>
    <message>
        <source>Music master volume</source>
        <translation>Music master volume</translation>
    </message>
    <message>
        <source>Music mute</source>
        <translation>Music mute</translation>
    </message>
    <message>
        <source>Music page</source>
        <translation>Music page</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Open file ..</source>
        <translation>Open file ..</translation>
    </message>
    <message>
        <source>PreDelay</source>
        <translation>PreDelay</translation>
    </message>
    <message>
        <source>Profession</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>R Delay</source>
        <translation>R Delay</translation>
    </message>
    <message>
        <source>R Vol</source>
        <translation>R Vol</translation>
    </message>
    <message>
        <source>R mute</source>
        <translation>R mute</translation>
    </message>
    <message>
        <source>REC.L</source>
        <translation>REC.L</translation>
    </message>
    <message>
        <source>REC.R</source>
        <translation>REC.R</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Rch Delay</source>
        <translation>Rch Delay</translation>
    </message>
    <message>
        <source>Rch PreDelay</source>
        <translation>Rch PreDelay</translation>
    </message>
    <message>
        <source>Rec</source>
        <translation>Rec</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Recall</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Rev EQ</source>
        <translation>Rev EQ</translation>
    </message>
    <message>
        <source>Rev EQ1 gain</source>
        <translation>Rev EQ1 gain</translation>
    </message>
    <message>
        <source>Rev EQ2 gain</source>
        <translation>Rev EQ2 gain</translation>
    </message>
    <message>
        <source>Rev EQ3 gain</source>
        <translation>Rev EQ3 gain</translation>
    </message>
    <message>
        <source>Rev EQ4 gain</source>
        <translation>Rev EQ4 gain</translation>
    </message>
    <message>
        <source>Rev EQ5 gain</source>
        <translation>Rev EQ5 gain</translation>
    </message>
    <message>
        <source>Rev Model</source>
        <translation>Rev Model</translation>
    </message>
    <message>
        <source>Rev PreDelay</source>
        <translation>Rev PreDelay</translation>
    </message>
    <message>
        <source>Rev Time</source>
        <translation>Rev Time</translation>
    </message>
    <message>
        <source>Rev Vol</source>
        <translation>Rev Vol</translation>
    </message>
    <message>
        <source>Reverb</source>
        <translation>Reverb</translation>
    </message>
    <message>
        <source>Reverb Dry Vol</source>
        <translation>Reverb Dry Vol</translation>
    </message>
    <message>
        <source>Reverb Hi-Pass</source>
        <translation>Reverb Hi-Pass</translation>
    </message>
    <message>
        <source>Reverb Lo-Pass</source>
        <translation>Reverb Lo-Pass</translation>
    </message>
    <message>
        <source>Reverb Rev Model</source>
        <translation>Reverb Rev Model</translation>
    </message>
    <message>
        <source>Reverb Rev PreDelay</source>
        <translation>Reverb Rev PreDelay</translation>
    </message>
    <message>
        <source>Reverb Rev Time</source>
        <translation>Reverb Rev Time</translation>
    </message>
    <message>
        <source>Reverb Rev Vol</source>
        <translation>Reverb Rev Vol</translation>
    </message>
    <message>
        <source>SL Delay</source>
        <translation>SL Delay</translation>
    </message>
    <message>
        <source>SL Vol</source>
        <translation>SL Vol</translation>
    </message>
    <message>
        <source>SL mute</source>
        <translation>SL mute</translation>
    </message>
    <message>
        <source>SR Delay</source>
        <translation>SR Delay</translation>
    </message>
    <message>
        <source>SR Vol</source>
        <translation>SR Vol</translation>
    </message>
    <message>
        <source>SR mute</source>
        <translation>SR mute</translation>
    </message>
    <message>
        <source>SYSTEM SETTING</source>
        <translation>SYSTEM SETTING</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save file ..</source>
        <translation>Save file ..</translation>
    </message>
    <message>
        <source>Sing</source>
        <translation>Sing</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Sub</translation>
    </message>
    <message>
        <source>Sub Delay</source>
        <translation>Sub Delay</translation>
    </message>
    <message>
        <source>Sub Polarity</source>
        <translation>Sub Polarity</translation>
    </message>
    <message>
        <source>Sub Polarity 180°</source>
        <translation>Sub Polarity 180°</translation>
    </message>
    <message>
        <source>Sub Vol</source>
        <translation>Sub Vol</translation>
    </message>
    <message>
        <source>Sub mute</source>
        <translation>Sub mute</translation>
    </message>
    <message>
        <source>Sub page</source>
        <translation>Sub page</translation>
    </message>
    <message>
        <source>Surr</source>
        <translation>Surr</translation>
    </message>
    <message>
        <source>Surr page</source>
        <translation>Surr page</translation>
    </message>
    <message>
        <source>Thrsh</source>
        <translation>Thrsh</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>VOLUME SETTING</source>
        <translation>VOLUME SETTING</translation>
    </message>
    <message>
        <source>Veltrane</source>
        <translation>Veltrane</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>dBu</source>
        <translation>dBu</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>回声音量 L</source>
        <translation>Echo Vol L</translation>
    </message>
    <message>
        <source>回声音量 R</source>
        <translation>Echo Vol R</translation>
    </message>
    <message>
        <source>录音L输出音量</source>
        <translation>REC.L output level</translation>
    </message>
    <message>
        <source>录音R输出音量</source>
        <translation>REC.R output level</translation>
    </message>
    <message>
        <source>混响音量 L</source>
        <translation>Reverb Vol L</translation>
    </message>
    <message>
        <source>混响音量 R</source>
        <translation>Reverb Vol R</translation>
    </message>
    <message>
        <source>话筒3</source>
        <translation>Mic 3</translation>
    </message>
    <message>
        <source>话筒3 page</source>
        <translation>Mic 3 page</translation>
    </message>
    <message>
        <source>话筒音量</source>
        <translation>Mic Vol</translation>
    </message>
    <message>
        <source>音乐音量 L</source>
        <translation>Music Vol L</translation>
    </message>
    <message>
        <source>音乐音量 R</source>
        <translation>Music Vol R</translation>
    </message>
</context>
<context>
    <name>MComboBox</name>
    <message>
        <source>Mode %1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Small Hall</source>
        <translation>Small Hall</translation>
    </message>
    <message>
        <source>Large Hall</source>
        <translation>Large Hall</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Church</translation>
    </message>
    <message>
        <source>Large Church</source>
        <translation>Large Church</translation>
    </message>
</context>
<context>
    <name>MenuShowFrm</name>
    <message>
        <source>设置单项菜单的显示与隐藏</source>
        <translation>Menu Visibility</translation>
    </message>
    <message>
        <source>音乐</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>话筒1.2</source>
        <translation>Mic 1.2</translation>
    </message>
    <message>
        <source>话筒3.4</source>
        <translation>Mic 3.4</translation>
    </message>
    <message>
        <source>效果</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>主输出</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>辅助输出</source>
        <translation>Surr</translation>
    </message>
    <message>
        <source>中置输出</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>超低输出</source>
        <translation>Sub</translation>
    </message>
    <message>
        <source>录音L</source>
        <translation>REC.L</translation>
    </message>
    <message>
        <source>录音R</source>
        <translation>REC.R</translation>
    </message>
    <message>
        <source>点击相关菜单项前的复选框来设置显示（打勾）与隐藏（不打勾）。</source>
        <translation>Tick the box before a menu item to show it; clear it to hide the item.</translation>
    </message>
    <message>
        <source>菜单项</source>
        <translation>Menu items</translation>
    </message>
    <message>
        <source>都选上</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>都不选</source>
        <translation>Select none</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>分隔线</source>
        <translation>Separator</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Your password must contain numeric characters 0-9.</source>
        <translation>Your password must contain numeric characters 0-9.</translation>
    </message>
    <message>
        <source>Please enter %1 digits!</source>
        <translation>Please enter %1 digits!</translation>
    </message>
    <message>
        <source>Wrong password!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>The administrator password is incorrect!</source>
        <translation>The administrator password is incorrect!</translation>
    </message>
    <message>
        <source>If you want to use the software offline, disconnect the USB cable from your machine.</source>
        <translation>If you want to use the software offline, disconnect the USB cable from your machine.</translation>
    </message>
    <message>
        <source>The panel unlock password is incorrect!</source>
        <translation>The panel unlock password is incorrect!</translation>
    </message>
    <message>
        <source>You must enter the correct password before you can use the software.</source>
        <translation>You must enter the correct password before you can use the software.</translation>
    </message>
    <message>
        <source>If you want to use the software offline, please disconnect the USB cable of the machine.</source>
        <translation>If you want to use the software offline, please disconnect the USB cable of the machine.</translation>
    </message>
    <message>
        <source>Please get your device online first.</source>
        <translation>Please get your device online first.</translation>
    </message>
    <message>
        <source>Password change failed.</source>
        <translation>Password change failed.</translation>
    </message>
    <message>
        <source>Please enter old password.</source>
        <translation>Please enter old password.</translation>
    </message>
    <message>
        <source>Please enter your new password.</source>
        <translation>Please enter your new password.</translation>
    </message>
    <message>
        <source>Please confirm your new password!</source>
        <translation>Please confirm your new password!</translation>
    </message>
    <message>
        <source>Sorry! The password you confirmed is different to your new password!</source>
        <translation>Sorry! The password you confirmed is different to your new password!</translation>
    </message>
    <message>
        <source>密码修改成功！</source>
        <translation>Password changed successfully!</translation>
    </message>
    <message>
        <source>Password is changed.</source>
        <translation>Password is changed.</translation>
    </message>
    <message>
        <source>Sing and dance mode cannot be switched manually when in auto control. </source>
        <translation>Sing and dance mode cannot be switched manually when in auto control. </translation>
    </message>
    <message>
        <source>%1 settings you changed are not in the processor. Send them now?</source>
        <translation>%1 settings you changed are not in the processor. Send them now?</translation>
    </message>
    <message>
        <source>Connection for data transmission timed out. The device is disconnected. </source>
        <translation>Connection for data transmission timed out. The device is disconnected. </translation>
    </message>
    <message>
        <source>Error writing data to the device!</source>
        <translation>Error writing data to the device!</translation>
    </message>
    <message>
        <source>完成!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>Sing and dance mode cannot be switched manually when in auto control.</source>
        <translation>Sing and dance mode cannot be switched manually when in auto control.</translation>
    </message>
    <message>
        <source>Are you sure you want to copy the settings of Mic1,2 to Mic3 ?</source>
        <translation>Are you sure you want to copy the settings of Mic1,2 to Mic3 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to copy the settings of Mic3 to Mic1,2 ?</source>
        <translation>Are you sure you want to copy the settings of Mic3 to Mic1,2 ?</translation>
    </message>
    <message>
        <source>Do you want to copy the current SING mode data to DISCO mode?</source>
        <translation>Do you want to copy the current SING mode data to DISCO mode?</translation>
    </message>
    <message>
        <source>Do you want to copy the current DISCO mode data to SING mode?</source>
        <translation>Do you want to copy the current DISCO mode data to SING mode?</translation>
    </message>
    <message>
        <source>%1 does not fit the processor: %2. Nothing was sent.</source>
        <translation>%1 does not fit the processor: %2. Nothing was sent.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>The file</translation>
    </message>
    <message>
        <source>%1 holds guest rights: the editor now works as a guest, who may not save into a mode or open a file.</source>
        <translation>%1 holds guest rights: the editor now works as a guest, who may not save into a mode or open a file.</translation>
    </message>
    <message>
        <source>%1 holds administrator rights: the editor now works as an administrator.</source>
        <translation>%1 holds administrator rights: the editor now works as an administrator.</translation>
    </message>
    <message>
        <source>Mode %1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>Your changes are not saved into Mode %1 on the device, and going online again would replace them with the stored Mode %1.<byte value="xd"/>
Save them into Mode %1 now?</source>
        <translation>Your changes are not saved into Mode %1 on the device, and going online again would replace them with the stored Mode %1.<byte value="xd"/>
Save them into Mode %1 now?</translation>
    </message>
    <message>
        <source>Your changes are not saved into Mode %1 on the device, and going online again would replace them with the stored Mode %1.<byte value="xd"/>
Guests cannot save into a mode: save them as a preset file now?</source>
        <translation>Your changes are not saved into Mode %1 on the device, and going online again would replace them with the stored Mode %1.<byte value="xd"/>
Guests cannot save into a mode: save them as a preset file now?</translation>
    </message>
    <message>
        <source>Guest users have no permissions to save files.</source>
        <translation>Guest users have no permissions to save files.</translation>
    </message>
    <message>
        <source>Guest users have no permissions to open files, since opening one overwrites the current mode.</source>
        <translation>Guest users have no permissions to open files, since opening one overwrites the current mode.</translation>
    </message>
    <message>
        <source>Write completed!</source>
        <translation>Write completed!</translation>
    </message>
    <message>
        <source>Administrator rights</source>
        <translation>Administrator rights</translation>
    </message>
    <message>
        <source>Guest rights</source>
        <translation>Guest rights</translation>
    </message>
    <message>
        <source>You do not need to enter a password when in guest mode. When in Admin mode, you must enter the correct password before using the software.</source>
        <translation>You do not need to enter a password when in guest mode. When in Admin mode, you must enter the correct password before using the software.</translation>
    </message>
    <message>
        <source>The processor is in use by %1 (process %2).</source>
        <translation>The processor is in use by %1 (process %2).</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>another program</translation>
    </message>
    <message>
        <source>The processor answers the search but not the request to read %1.</source>
        <translation>The processor answers the search but not the request to read %1.</translation>
    </message>
    <message>
        <source> It went unanswered %1 times in a row: the processor may not know this request. The editor stops reading it and works offline.

Try again?</source>
        <translation> It went unanswered %1 times in a row: the processor may not know this request. The editor stops reading it and works offline.

Try again?</translation>
    </message>
</context>
<context>
    <name>ModeLibraryWindow</name>
    <message>
        <source>Mode %1</source>
        <translation>Mode %1</translation>
    </message>
</context>
<context>
    <name>NameCatalogue</name>
    <message>
        <source>EFF EQ1</source>
        <translation>EFF EQ1</translation>
    </message>
    <message>
        <source>EFF EQ2</source>
        <translation>EFF EQ2</translation>
    </message>
    <message>
        <source>EFF EQ3</source>
        <translation>EFF EQ3</translation>
    </message>
    <message>
        <source>EFF EQ4</source>
        <translation>EFF EQ4</translation>
    </message>
    <message>
        <source>EFF EQ5</source>
        <translation>EFF EQ5</translation>
    </message>
    <message>
        <source>EQ1</source>
        <translation>EQ1</translation>
    </message>
    <message>
        <source>EQ10</source>
        <translation>EQ10</translation>
    </message>
    <message>
        <source>EQ11</source>
        <translation>EQ11</translation>
    </message>
    <message>
        <source>EQ12</source>
        <translation>EQ12</translation>
    </message>
    <message>
        <source>EQ13</source>
        <translation>EQ13</translation>
    </message>
    <message>
        <source>EQ14</source>
        <translation>EQ14</translation>
    </message>
    <message>
        <source>EQ15</source>
        <translation>EQ15</translation>
    </message>
    <message>
        <source>EQ2</source>
        <translation>EQ2</translation>
    </message>
    <message>
        <source>EQ3</source>
        <translation>EQ3</translation>
    </message>
    <message>
        <source>EQ4</source>
        <translation>EQ4</translation>
    </message>
    <message>
        <source>EQ5</source>
        <translation>EQ5</translation>
    </message>
    <message>
        <source>EQ6</source>
        <translation>EQ6</translation>
    </message>
    <message>
        <source>EQ7</source>
        <translation>EQ7</translation>
    </message>
    <message>
        <source>EQ8</source>
        <translation>EQ8</translation>
    </message>
    <message>
        <source>EQ9</source>
        <translation>EQ9</translation>
    </message>
    <message>
        <source>Echo EQ1</source>
        <translation>Echo EQ1</translation>
    </message>
    <message>
        <source>Echo EQ2</source>
        <translation>Echo EQ2</translation>
    </message>
    <message>
        <source>Echo EQ3</source>
        <translation>Echo EQ3</translation>
    </message>
    <message>
        <source>Echo EQ4</source>
        <translation>Echo EQ4</translation>
    </message>
    <message>
        <source>Echo EQ5</source>
        <translation>Echo EQ5</translation>
    </message>
    <message>
        <source>Rev EQ1</source>
        <translation>Rev EQ1</translation>
    </message>
    <message>
        <source>Rev EQ2</source>
        <translation>Rev EQ2</translation>
    </message>
    <message>
        <source>Rev EQ3</source>
        <translation>Rev EQ3</translation>
    </message>
    <message>
        <source>Rev EQ4</source>
        <translation>Rev EQ4</translation>
    </message>
    <message>
        <source>Rev EQ5</source>
        <translation>Rev EQ5</translation>
    </message>
    <message>
        <source>中置通道延时</source>
        <translation>Center delay</translation>
    </message>
    <message>
        <source>中置通道音量</source>
        <translation>Center volume</translation>
    </message>
    <message>
        <source>低通滤波器类型</source>
        <translation>Low-pass filter type</translation>
    </message>
    <message>
        <source>低通滤波器频点</source>
        <translation>Low-pass filter frequency</translation>
    </message>
    <message>
        <source>压缩比例</source>
        <translation>Compressor ratio</translation>
    </message>
    <message>
        <source>右通道延时</source>
        <translation>Right delay</translation>
    </message>
    <message>
        <source>右通道音量</source>
        <translation>Right volume</translation>
    </message>
    <message>
        <source>后期反射延时</source>
        <translation>Late reflection delay</translation>
    </message>
    <message>
        <source>后期反射音量</source>
        <translation>Late reflection level</translation>
    </message>
    <message>
        <source>后期反射高频阻尼</source>
        <translation>Late reflection damping</translation>
    </message>
    <message>
        <source>启动时间</source>
        <translation>Compressor attack</translation>
    </message>
    <message>
        <source>启动电平</source>
        <translation>Compressor threshold</translation>
    </message>
    <message>
        <source>回声低切</source>
        <translation>Echo low cut</translation>
    </message>
    <message>
        <source>回声右延时</source>
        <translation>Echo right delay</translation>
    </message>
    <message>
        <source>回声右预延时</source>
        <translation>Echo right pre-delay</translation>
    </message>
    <message>
        <source>回声延时</source>
        <translation>Echo delay</translation>
    </message>
    <message>
        <source>回声效果音量</source>
        <translation>Echo effect volume</translation>
    </message>
    <message>
        <source>回声次数</source>
        <translation>Echo repeat</translation>
    </message>
    <message>
        <source>回声直达音量</source>
        <translation>Echo dry volume</translation>
    </message>
    <message>
        <source>回声音量</source>
        <translation>Echo volume</translation>
    </message>
    <message>
        <source>回声音量L</source>
        <translation>Echo volume L</translation>
    </message>
    <message>
        <source>回声音量R</source>
        <translation>Echo volume R</translation>
    </message>
    <message>
        <source>回声预延时</source>
        <translation>Echo pre-delay</translation>
    </message>
    <message>
        <source>回声高切</source>
        <translation>Echo high cut</translation>
    </message>
    <message>
        <source>回声高频阻尼</source>
        <translation>Echo damping</translation>
    </message>
    <message>
        <source>左通道延时</source>
        <translation>Left delay</translation>
    </message>
    <message>
        <source>左通道音量</source>
        <translation>Left volume</translation>
    </message>
    <message>
        <source>录音L通道音量</source>
        <translation>REC.L volume</translation>
    </message>
    <message>
        <source>录音R通道音量</source>
        <translation>REC.R volume</translation>
    </message>
    <message>
        <source>控制对象：中置通道</source>
        <translation>Control object: Center</translation>
    </message>
    <message>
        <source>控制对象：主输出通道</source>
        <translation>Control object: Main</translation>
    </message>
    <message>
        <source>控制对象：超低音通道</source>
        <translation>Control object: Sub</translation>
    </message>
    <message>
        <source>控制对象：辅助通道</source>
        <translation>Control object: Surr</translation>
    </message>
    <message>
        <source>控制对象：音乐通道</source>
        <translation>Control object: Music</translation>
    </message>
    <message>
        <source>早期反射延时</source>
        <translation>Early reflection delay</translation>
    </message>
    <message>
        <source>早期反射音量</source>
        <translation>Early reflection level</translation>
    </message>
    <message>
        <source>早期反射高频阻尼</source>
        <translation>Early reflection damping</translation>
    </message>
    <message>
        <source>混响低切</source>
        <translation>Reverb low cut</translation>
    </message>
    <message>
        <source>混响密度</source>
        <translation>Reverb density</translation>
    </message>
    <message>
        <source>混响效果音量</source>
        <translation>Reverb effect volume</translation>
    </message>
    <message>
        <source>混响时间</source>
        <translation>Reverb time</translation>
    </message>
    <message>
        <source>混响模式</source>
        <translation>Reverb model</translation>
    </message>
    <message>
        <source>混响直达音量</source>
        <translation>Reverb dry volume</translation>
    </message>
    <message>
        <source>混响空间</source>
        <translation>Reverb space</translation>
    </message>
    <message>
        <source>混响音量</source>
        <translation>Reverb volume</translation>
    </message>
    <message>
        <source>混响音量L</source>
        <translation>Reverb volume L</translation>
    </message>
    <message>
        <source>混响音量R</source>
        <translation>Reverb volume R</translation>
    </message>
    <message>
        <source>混响预延时</source>
        <translation>Reverb pre-delay</translation>
    </message>
    <message>
        <source>混响高切</source>
        <translation>Reverb high cut</translation>
    </message>
    <message>
        <source>混响高频阻尼</source>
        <translation>Reverb damping</translation>
    </message>
    <message>
        <source>话筒音量</source>
        <translation>Mic volume</translation>
    </message>
    <message>
        <source>超低音相位</source>
        <translation>Sub polarity</translation>
    </message>
    <message>
        <source>超低音通道延时</source>
        <translation>Sub delay</translation>
    </message>
    <message>
        <source>超低音音量</source>
        <translation>Sub volume</translation>
    </message>
    <message>
        <source>释放时间</source>
        <translation>Compressor release</translation>
    </message>
    <message>
        <source>音乐音量</source>
        <translation>Music volume</translation>
    </message>
    <message>
        <source>音乐音量L</source>
        <translation>Music volume L</translation>
    </message>
    <message>
        <source>音乐音量R</source>
        <translation>Music volume R</translation>
    </message>
    <message>
        <source>高通滤波器</source>
        <translation>High-pass filter</translation>
    </message>
    <message>
        <source>高通滤波器类型</source>
        <translation>High-pass filter type</translation>
    </message>
    <message>
        <source>高通滤波器频点</source>
        <translation>High-pass filter frequency</translation>
    </message>
</context>
<context>
    <name>ParamSliderDialog</name>
    <message>
        <source>Reverb damping</source>
        <translation>Reverb damping</translation>
    </message>
    <message>
        <source>Early reflection damping</source>
        <translation>Early reflection damping</translation>
    </message>
    <message>
        <source>Late reflection damping</source>
        <translation>Late reflection damping</translation>
    </message>
    <message>
        <source>Early reflection level</source>
        <translation>Early reflection level</translation>
    </message>
    <message>
        <source>Late reflection level</source>
        <translation>Late reflection level</translation>
    </message>
    <message>
        <source>Reverb space</source>
        <translation>Reverb space</translation>
    </message>
    <message>
        <source>Early reflection delay</source>
        <translation>Early reflection delay</translation>
    </message>
    <message>
        <source>Late reflection delay</source>
        <translation>Late reflection delay</translation>
    </message>
    <message>
        <source>Reverb density</source>
        <translation>Reverb density</translation>
    </message>
    <message>
        <source>music L</source>
        <translation>music L</translation>
    </message>
    <message>
        <source>music R</source>
        <translation>music R</translation>
    </message>
    <message>
        <source>microphone</source>
        <translation>microphone</translation>
    </message>
    <message>
        <source>echo L</source>
        <translation>echo L</translation>
    </message>
    <message>
        <source>echo R</source>
        <translation>echo R</translation>
    </message>
    <message>
        <source>reverb L</source>
        <translation>reverb L</translation>
    </message>
    <message>
        <source>reverb R</source>
        <translation>reverb R</translation>
    </message>
    <message>
        <source>REC.L output level</source>
        <translation>REC.L output level</translation>
    </message>
    <message>
        <source>REC.R output level</source>
        <translation>REC.R output level</translation>
    </message>
    <message>
        <source>REC.L spare</source>
        <translation>REC.L spare</translation>
    </message>
    <message>
        <source>REC.R spare</source>
        <translation>REC.R spare</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>Not a preset file: it has %1 bytes, a preset file has %2.</source>
        <translation>Not a preset file: it has %1 bytes, a preset file has %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Cannot write %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a preset file: it is not a regular file.</source>
        <translation>%1 is not a preset file: it is not a regular file.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a preset file: it has %2 bytes, a preset file has %3.</source>
        <translation>%1 is not a preset file: it has %2 bytes, a preset file has %3.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
</context>
<context>
    <name>QtPresetDialogs</name>
    <message>
        <source>KTV files (*%1)</source>
        <translation>KTV files (*%1)</translation>
    </message>
    <message>
        <source>Browse Preset file</source>
        <translation>Browse Preset file</translation>
    </message>
    <message>
        <source>Save Preset file</source>
        <translation>Save Preset file</translation>
    </message>
</context>
<context>
    <name>ResponseGraph</name>
    <message>
        <source>Hi-Pass</source>
        <translation>Hi-Pass</translation>
    </message>
    <message>
        <source>Low-Pass</source>
        <translation>Low-Pass</translation>
    </message>
    <message>
        <source>EQ%1</source>
        <translation>EQ%1</translation>
    </message>
    <message>
        <source>Response graph</source>
        <translation>Response graph</translation>
    </message>
    <message>
        <source>, %1 dB, Q %2</source>
        <translation>, %1 dB, Q %2</translation>
    </message>
    <message>
        <source>, bypassed</source>
        <translation>, bypassed</translation>
    </message>
    <message>
        <source>, hidden</source>
        <translation>, hidden</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>, locked</translation>
    </message>
</context>
<context>
    <name>SkinCatalogue</name>
    <message>
        <source>程序管理</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>开机设置</source>
        <translation>Start-up</translation>
    </message>
    <message>
        <source>EQ BYPASS</source>
        <translation>EQ BYPASS</translation>
    </message>
</context>
<context>
    <name>frmAdministrator</name>
    <message>
        <source>Administrator Setting</source>
        <translation>Administrator Setting</translation>
    </message>
    <message>
        <source>Keyboard Auto-lock Setting: </source>
        <translation>Keyboard Auto-lock Setting: </translation>
    </message>
    <message>
        <source>OK, verify the keyboard auto-lock password</source>
        <translation>OK, verify the keyboard auto-lock password</translation>
    </message>
    <message>
        <source>Unable</source>
        <translation>Unable</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>System authority Management: </source>
        <translation>System authority Management: </translation>
    </message>
    <message>
        <source>OK, verify the administrator password</source>
        <translation>OK, verify the administrator password</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change password: </source>
        <translation>Change password: </translation>
    </message>
    <message>
        <source>Authority Management:</source>
        <translation>Authority Management:</translation>
    </message>
    <message>
        <source>Keyboard Auto-lock:</source>
        <translation>Keyboard Auto-lock:</translation>
    </message>
    <message>
        <source>OK, change the administrator password</source>
        <translation>OK, change the administrator password</translation>
    </message>
    <message>
        <source>OK, change the keyboard auto-lock password</source>
        <translation>OK, change the keyboard auto-lock password</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Old Password:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Administrator </source>
        <translation>Administrator </translation>
    </message>
    <message>
        <source>Keyboard auto-lock </source>
        <translation>Keyboard auto-lock </translation>
    </message>
</context>
<context>
    <name>frmDeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>Device Setting</translation>
    </message>
    <message>
        <source>MUSIC Max Volume</source>
        <translation>MUSIC Max Volume</translation>
    </message>
    <message>
        <source>MIC Max Volume</source>
        <translation>MIC Max Volume</translation>
    </message>
    <message>
        <source>EFF Max Volume</source>
        <translation>EFF Max Volume</translation>
    </message>
    <message>
        <source>MUSIC Init Volume</source>
        <translation>MUSIC Init Volume</translation>
    </message>
    <message>
        <source>MIC Init Volume</source>
        <translation>MIC Init Volume</translation>
    </message>
    <message>
        <source>EFF Init Volume</source>
        <translation>EFF Init Volume</translation>
    </message>
    <message>
        <source>Init Mode</source>
        <translation>Init Mode</translation>
    </message>
    <message>
        <source>Music EX</source>
        <translation>Music EX</translation>
    </message>
</context>
<context>
    <name>frmEQ</name>
    <message>
        <source>The rights the editor works with</source>
        <translation>The rights the editor works with</translation>
    </message>
    <message>
        <source>Mode %1</source>
        <translation>Mode %1</translation>
    </message>
    <message>
        <source>Changes not saved into %1</source>
        <translation>Changes not saved into %1</translation>
    </message>
    <message>
        <source> - read incomplete</source>
        <translation> - read incomplete</translation>
    </message>
    <message>
        <source>Read incomplete: %1</source>
        <translation>Read incomplete: %1</translation>
    </message>
    <message>
        <source>Data transmission will discontinue. Click OK/ENTER to close the software.</source>
        <translation>Data transmission will discontinue. Click OK/ENTER to close the software.</translation>
    </message>
</context>
<context>
    <name>frmEffect</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>录音调节</source>
        <translation>Recording Mix</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The editor&apos;s language for this run: en (English) or zh_CN (Chinese).</source>
        <translation>The editor&apos;s language for this run: en (English) or zh_CN (Chinese).</translation>
    </message>
    <message>
        <source>Once online (or after 15 s offline, then with status 3), save a picture of the window to FILE and quit.</source>
        <translation>Once online (or after 15 s offline, then with status 3), save a picture of the window to FILE and quit.</translation>
    </message>
    <message>
        <source>Once online (or after 15 s offline), visit every page and effect view, save one picture of each into DIR and quit.</source>
        <translation>Once online (or after 15 s offline), visit every page and effect view, save one picture of each into DIR and quit.</translation>
    </message>
    <message>
        <source>Print &quot;shown&quot; once the first page is on screen, and quit (the start-up benchmark times this).</source>
        <translation>Print &quot;shown&quot; once the first page is on screen, and quit (the start-up benchmark times this).</translation>
    </message>
    <message>
        <source>veltrane: --lang takes en or zh_CN, not &quot;%1&quot;</source>
        <translation>veltrane: --lang takes en or zh_CN, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The language cannot be kept: %1</source>
        <translation>The language cannot be kept: %1</translation>
    </message>
    <message>
        <source>The editor speaks the chosen language from its next start.</source>
        <translation>The editor speaks the chosen language from its next start.</translation>
    </message>
    <message>
        <source>Record Link Trace</source>
        <translation>Record Link Trace</translation>
    </message>
    <message>
        <source>Link traces (*.jsonl);;All files (*)</source>
        <translation>Link traces (*.jsonl);;All files (*)</translation>
    </message>
</context>
<context>
    <name>vt::mdiMain</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>Device Setting</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Communication Log</source>
        <translation>Communication Log</translation>
    </message>
    <message>
        <source>Menu Visibility…</source>
        <translation>Menu Visibility…</translation>
    </message>
    <message>
        <source>Record Link Trace…</source>
        <translation>Record Link Trace…</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Key: +%1</source>
        <translation>Key: +%1</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Key: %1</translation>
    </message>
</context>
</TS>
