<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>C_ProgressBar</name>
    <message>
        <source>Data synchronization under process. Please wait...</source>
        <translation>正在同步数据，请稍候……</translation>
    </message>
</context>
<context>
    <name>CmdPassword</name>
    <message>
        <source>Administrator permission confirmation</source>
        <translation>管理员权限确认</translation>
    </message>
    <message>
        <source>Panel unlock</source>
        <translation>面板解锁</translation>
    </message>
    <message>
        <source>Please enter the administrator password:</source>
        <translation>请输入管理员密码：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CommIndicator</name>
    <message>
        <source>通信指示器  双击清空显示并保存到文件</source>
        <translation>通信指示器  双击清空显示并保存到文件</translation>
    </message>
    <message>
        <source>联机命令显示开关</source>
        <translation>联机命令显示开关</translation>
    </message>
    <message>
        <source>通信记录</source>
        <translation>通信记录</translation>
    </message>
</context>
<context>
    <name>CommLog</name>
    <message>
        <source>联机查找: 发送(FE FA 23 23 23 0F + &apos;ZEL_CTRL&apos; + 21)到USB</source>
        <translation>联机查找: 发送(FE FA 23 23 23 0F + &apos;ZEL_CTRL&apos; + 21)到USB</translation>
    </message>
    <message>
        <source>发送同步字FF</source>
        <translation>发送同步字FF</translation>
    </message>
    <message>
        <source>已进入联机！</source>
        <translation>已进入联机！</translation>
    </message>
    <message>
        <source>数据校验失败！</source>
        <translation>数据校验失败！</translation>
    </message>
    <message>
        <source>Read incomplete: </source>
        <translation>读取不完整：</translation>
    </message>
    <message>
        <source>发送: </source>
        <translation>发送: </translation>
    </message>
    <message>
        <source>接收: </source>
        <translation>接收: </translation>
    </message>
</context>
<context>
    <name>ControlAccessibility</name>
    <message>
        <source>Toggle bypass</source>
        <translation>切换旁通</translation>
    </message>
    <message>
        <source>Toggle sign</source>
        <translation>切换正负号</translation>
    </message>
    <message>
        <source>Edit gain</source>
        <translation>编辑增益</translation>
    </message>
    <message>
        <source>Edit frequency</source>
        <translation>编辑频率</translation>
    </message>
    <message>
        <source>Edit Q</source>
        <translation>编辑 Q</translation>
    </message>
    <message>
        <source>Peaking</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Low shelf</source>
        <translation>低架</translation>
    </message>
    <message>
        <source>High shelf</source>
        <translation>高架</translation>
    </message>
    <message>
        <source>Bypasses the band or puts it back</source>
        <translation>旁通该频段或恢复</translation>
    </message>
    <message>
        <source>Switches the sign between + and -</source>
        <translation>在 + 与 - 之间切换正负号</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>变调：%1</translation>
    </message>
    <message>
        <source>Offline Mode</source>
        <translation>脱机模式</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在查找……</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>已联机</translation>
    </message>
    <message>
        <source>peaking</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>low shelf</source>
        <translation>低架</translation>
    </message>
    <message>
        <source>high shelf</source>
        <translation>高架</translation>
    </message>
    <message>
        <source>, sign %1</source>
        <translation>，符号 %1</translation>
    </message>
    <message>
        <source>%1 Hz, Q %2, %3</source>
        <translation>%1 Hz，Q %2，%3</translation>
    </message>
    <message>
        <source>, bypassed</source>
        <translation>，已旁通</translation>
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
        <translation>启动时间</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Auto control</source>
        <translation>自动控制</translation>
    </message>
    <message>
        <source>BYP</source>
        <translation>旁通</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>旁通</translation>
    </message>
    <message>
        <source>C Delay</source>
        <translation>中置延时</translation>
    </message>
    <message>
        <source>C Vol</source>
        <translation>中置音量</translation>
    </message>
    <message>
        <source>C mute</source>
        <translation>中置静音</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中置</translation>
    </message>
    <message>
        <source>Center page</source>
        <translation>中置页</translation>
    </message>
    <message>
        <source>Compressor</source>
        <translation>压缩器</translation>
    </message>
    <message>
        <source>Compressor Attack</source>
        <translation>压缩器启动时间</translation>
    </message>
    <message>
        <source>Compressor Ratio</source>
        <translation>压缩比例</translation>
    </message>
    <message>
        <source>Compressor Release</source>
        <translation>压缩器释放时间</translation>
    </message>
    <message>
        <source>Compressor Thrsh</source>
        <translation>压缩器启动电平</translation>
    </message>
    <message>
        <source>Control Object</source>
        <translation>控制对象</translation>
    </message>
    <message>
        <source>Control Object Center</source>
        <translation>控制对象：中置</translation>
    </message>
    <message>
        <source>Control Object Main</source>
        <translation>控制对象：主输出</translation>
    </message>
    <message>
        <source>Control Object Music</source>
        <translation>控制对象：音乐</translation>
    </message>
    <message>
        <source>Control Object Sub</source>
        <translation>控制对象：超低音</translation>
    </message>
    <message>
        <source>Control Object Surr</source>
        <translation>控制对象：环绕</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>高频阻尼</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Device Update:</source>
        <translation>设备更新：</translation>
    </message>
    <message>
        <source>Disc</source>
        <translation>迪斯科</translation>
    </message>
    <message>
        <source>Dry Vol</source>
        <translation>直达音量</translation>
    </message>
    <message>
        <source>EFF</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>EQ1</source>
        <translation>EQ1</translation>
    </message>
    <message>
        <source>EQ1 gain</source>
        <translation>EQ1 增益</translation>
    </message>
    <message>
        <source>EQ10</source>
        <translation>EQ10</translation>
    </message>
    <message>
        <source>EQ10 gain</source>
        <translation>EQ10 增益</translation>
    </message>
    <message>
        <source>EQ11</source>
        <translation>EQ11</translation>
    </message>
    <message>
        <source>EQ11 gain</source>
        <translation>EQ11 增益</translation>
    </message>
    <message>
        <source>EQ12</source>
        <translation>EQ12</translation>
    </message>
    <message>
        <source>EQ12 gain</source>
        <translation>EQ12 增益</translation>
    </message>
    <message>
        <source>EQ13</source>
        <translation>EQ13</translation>
    </message>
    <message>
        <source>EQ13 gain</source>
        <translation>EQ13 增益</translation>
    </message>
    <message>
        <source>EQ14</source>
        <translation>EQ14</translation>
    </message>
    <message>
        <source>EQ14 gain</source>
        <translation>EQ14 增益</translation>
    </message>
    <message>
        <source>EQ15</source>
        <translation>EQ15</translation>
    </message>
    <message>
        <source>EQ15 gain</source>
        <translation>EQ15 增益</translation>
    </message>
    <message>
        <source>EQ2</source>
        <translation>EQ2</translation>
    </message>
    <message>
        <source>EQ2 gain</source>
        <translation>EQ2 增益</translation>
    </message>
    <message>
        <source>EQ3</source>
        <translation>EQ3</translation>
    </message>
    <message>
        <source>EQ3 gain</source>
        <translation>EQ3 增益</translation>
    </message>
    <message>
        <source>EQ4</source>
        <translation>EQ4</translation>
    </message>
    <message>
        <source>EQ4 gain</source>
        <translation>EQ4 增益</translation>
    </message>
    <message>
        <source>EQ5</source>
        <translation>EQ5</translation>
    </message>
    <message>
        <source>EQ5 gain</source>
        <translation>EQ5 增益</translation>
    </message>
    <message>
        <source>EQ6</source>
        <translation>EQ6</translation>
    </message>
    <message>
        <source>EQ6 gain</source>
        <translation>EQ6 增益</translation>
    </message>
    <message>
        <source>EQ7</source>
        <translation>EQ7</translation>
    </message>
    <message>
        <source>EQ7 gain</source>
        <translation>EQ7 增益</translation>
    </message>
    <message>
        <source>EQ8</source>
        <translation>EQ8</translation>
    </message>
    <message>
        <source>EQ8 gain</source>
        <translation>EQ8 增益</translation>
    </message>
    <message>
        <source>EQ9</source>
        <translation>EQ9</translation>
    </message>
    <message>
        <source>EQ9 gain</source>
        <translation>EQ9 增益</translation>
    </message>
    <message>
        <source>Early Reflection</source>
        <translation>早期反射</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>回声</translation>
    </message>
    <message>
        <source>Echo Damping</source>
        <translation>回声高频阻尼</translation>
    </message>
    <message>
        <source>Echo Delay</source>
        <translation>回声延时</translation>
    </message>
    <message>
        <source>Echo Dry Vol</source>
        <translation>回声直达音量</translation>
    </message>
    <message>
        <source>Echo EQ</source>
        <translation>回声 EQ</translation>
    </message>
    <message>
        <source>Echo EQ1 gain</source>
        <translation>回声 EQ1 增益</translation>
    </message>
    <message>
        <source>Echo EQ2 gain</source>
        <translation>回声 EQ2 增益</translation>
    </message>
    <message>
        <source>Echo EQ3 gain</source>
        <translation>回声 EQ3 增益</translation>
    </message>
    <message>
        <source>Echo EQ4 gain</source>
        <translation>回声 EQ4 增益</translation>
    </message>
    <message>
        <source>Echo EQ5 gain</source>
        <translation>回声 EQ5 增益</translation>
    </message>
    <message>
        <source>Echo Hi-Pass</source>
        <translation>回声高通</translation>
    </message>
    <message>
        <source>Echo Lo-Pass</source>
        <translation>回声低通</translation>
    </message>
    <message>
        <source>Echo PreDelay</source>
        <translation>回声预延时</translation>
    </message>
    <message>
        <source>Echo Rch Delay</source>
        <translation>回声右声道延时</translation>
    </message>
    <message>
        <source>Echo Rch PreDelay</source>
        <translation>回声右声道预延时</translation>
    </message>
    <message>
        <source>Echo Repeat</source>
        <translation>回声次数</translation>
    </message>
    <message>
        <source>Echo Vol</source>
        <translation>回声音量</translation>
    </message>
    <message>
        <source>Eff</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Eff EQ</source>
        <translation>效果 EQ</translation>
    </message>
    <message>
        <source>Eff EQ1 gain</source>
        <translation>效果 EQ1 增益</translation>
    </message>
    <message>
        <source>Eff EQ2 gain</source>
        <translation>效果 EQ2 增益</translation>
    </message>
    <message>
        <source>Eff EQ3 gain</source>
        <translation>效果 EQ3 增益</translation>
    </message>
    <message>
        <source>Eff EQ4 gain</source>
        <translation>效果 EQ4 增益</translation>
    </message>
    <message>
        <source>Eff EQ5 gain</source>
        <translation>效果 EQ5 增益</translation>
    </message>
    <message>
        <source>Eff master volume</source>
        <translation>效果总音量</translation>
    </message>
    <message>
        <source>Eff mute</source>
        <translation>效果静音</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Effect page</source>
        <translation>效果页</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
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
        <translation>文件</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Hi-Pass Filt</source>
        <translation>高通滤波</translation>
    </message>
    <message>
        <source>Hi-Pass Filt frequency</source>
        <translation>高通滤波频率</translation>
    </message>
    <message>
        <source>Hi-Pass Filt type</source>
        <translation>高通滤波类型</translation>
    </message>
    <message>
        <source>High Cut</source>
        <translation>高切</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Init Mode</source>
        <translation>开机模式</translation>
    </message>
    <message>
        <source>Init Volume</source>
        <translation>开机音量</translation>
    </message>
    <message>
        <source>Key shift</source>
        <translation>变调</translation>
    </message>
    <message>
        <source>L Delay</source>
        <translation>左延时</translation>
    </message>
    <message>
        <source>L Vol</source>
        <translation>左音量</translation>
    </message>
    <message>
        <source>L mute</source>
        <translation>左静音</translation>
    </message>
    <message>
        <source>Later Reflection</source>
        <translation>后期反射</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>联机</translation>
    </message>
    <message>
        <source>Lo-Pass Filt</source>
        <translation>低通滤波</translation>
    </message>
    <message>
        <source>Lo-Pass Filt frequency</source>
        <translation>低通滤波频率</translation>
    </message>
    <message>
        <source>Lo-Pass Filt type</source>
        <translation>低通滤波类型</translation>
    </message>
    <message>
        <source>Local computer:</source>
        <translation>本机：</translation>
    </message>
    <message>
        <source>Low Cut</source>
        <translation>低切</translation>
    </message>
    <message>
        <source>Low-Pass Filt</source>
        <translation>低通滤波</translation>
    </message>
    <message>
        <source>Low-Pass Filt frequency</source>
        <translation>低通滤波频率</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>话筒</translation>
    </message>
    <message>
        <source>MUSIC</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>Main page</source>
        <translation>主输出页</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Masters and pages</source>
        <translation>总控与页面</translation>
    </message>
    <message>
        <source>Max Volume</source>
        <translation>最大音量</translation>
    </message>
    <message>
        <source>Mic</source>
        <translation>话筒</translation>
    </message>
    <message>
        <source>Mic 3 Vol</source>
        <translation>话筒3音量</translation>
    </message>
    <message>
        <source>Mic Copy</source>
        <translation>话筒复制</translation>
    </message>
    <message>
        <source>Mic Vol</source>
        <translation>话筒音量</translation>
    </message>
    <message>
        <source>Mic master volume</source>
        <translation>话筒总音量</translation>
    </message>
    <message>
        <source>Mic mute</source>
        <translation>话筒静音</translation>
    </message>
    <message>
        <source>Mic page</source>
        <translation>话筒页</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Mode Copy</source>
        <translation>模式复制</translation>
    </message>
    <message>
        <source>Mode number:</source>
        <translation>模式号：</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Music EX</source>
        <translation>音乐激励</translation>
    </message>
    <message>
        <source>Music Input Source</source>
        <translation>音乐输入源</translation>
    </message>
    <message>
        <source>Music Vol</source>
        <translation>音乐音量</translation>
    </message>
    <message>
        <source>Music master volume</source>
        <translation>音乐总音量</translation>
    </message>
    <message>
        <source>Music mute</source>
        <translation>音乐静音</translation>
    </message>
    <message>
        <source>Music page</source>
        <translation>音乐页</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Open file ..</source>
        <translation>打开文件……</translation>
    </message>
    <message>
        <source>PreDelay</source>
        <translation>预延时</translation>
    </message>
    <message>
        <source>Profession</source>
        <translation>专业</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>R Delay</source>
        <translation>右延时</translation>
    </message>
    <message>
        <source>R Vol</source>
        <translation>右音量</translation>
    </message>
    <message>
        <source>R mute</source>
        <translation>右静音</translation>
    </message>
    <message>
        <source>REC.L</source>
        <translation>录音L</translation>
    </message>
    <message>
        <source>REC.R</source>
        <translation>录音R</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>压缩比</translation>
    </message>
    <message>
        <source>Rch Delay</source>
        <translation>右声道延时</translation>
    </message>
    <message>
        <source>Rch PreDelay</source>
        <translation>右声道预延时</translation>
    </message>
    <message>
        <source>Rec</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>释放时间</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Rev EQ</source>
        <translation>混响 EQ</translation>
    </message>
    <message>
        <source>Rev EQ1 gain</source>
        <translation>混响 EQ1 增益</translation>
    </message>
    <message>
        <source>Rev EQ2 gain</source>
        <translation>混响 EQ2 增益</translation>
    </message>
    <message>
        <source>Rev EQ3 gain</source>
        <translation>混响 EQ3 增益</translation>
    </message>
    <message>
        <source>Rev EQ4 gain</source>
        <translation>混响 EQ4 增益</translation>
    </message>
    <message>
        <source>Rev EQ5 gain</source>
        <translation>混响 EQ5 增益</translation>
    </message>
    <message>
        <source>Rev Model</source>
        <translation>混响模式</translation>
    </message>
    <message>
        <source>Rev PreDelay</source>
        <translation>混响预延时</translation>
    </message>
    <message>
        <source>Rev Time</source>
        <translation>混响时间</translation>
    </message>
    <message>
        <source>Rev Vol</source>
        <translation>混响音量</translation>
    </message>
    <message>
        <source>Reverb</source>
        <translation>混响</translation>
    </message>
    <message>
        <source>Reverb Dry Vol</source>
        <translation>混响直达音量</translation>
    </message>
    <message>
        <source>Reverb Hi-Pass</source>
        <translation>混响高通</translation>
    </message>
    <message>
        <source>Reverb Lo-Pass</source>
        <translation>混响低通</translation>
    </message>
    <message>
        <source>Reverb Rev Model</source>
        <translation>混响模式</translation>
    </message>
    <message>
        <source>Reverb Rev PreDelay</source>
        <translation>混响预延时</translation>
    </message>
    <message>
        <source>Reverb Rev Time</source>
        <translation>混响时间</translation>
    </message>
    <message>
        <source>Reverb Rev Vol</source>
        <translation>混响效果音量</translation>
    </message>
    <message>
        <source>SL Delay</source>
        <translation>左环绕延时</translation>
    </message>
    <message>
        <source>SL Vol</source>
        <translation>左环绕音量</translation>
    </message>
    <message>
        <source>SL mute</source>
        <translation>左环绕静音</translation>
    </message>
    <message>
        <source>SR Delay</source>
        <translation>右环绕延时</translation>
    </message>
    <message>
        <source>SR Vol</source>
        <translation>右环绕音量</translation>
    </message>
    <message>
        <source>SR mute</source>
        <translation>右环绕静音</translation>
    </message>
    <message>
        <source>SYSTEM SETTING</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save file ..</source>
        <translation>保存文件……</translation>
    </message>
    <message>
        <source>Sing</source>
        <translation>唱歌</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空间</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>超低音</translation>
    </message>
    <message>
        <source>Sub Delay</source>
        <translation>超低音延时</translation>
    </message>
    <message>
        <source>Sub Polarity</source>
        <translation>超低音相位</translation>
    </message>
    <message>
        <source>Sub Polarity 180°</source>
        <translation>超低音相位 180°</translation>
    </message>
    <message>
        <source>Sub Vol</source>
        <translation>超低音音量</translation>
    </message>
    <message>
        <source>Sub mute</source>
        <translation>超低音静音</translation>
    </message>
    <message>
        <source>Sub page</source>
        <translation>超低音页</translation>
    </message>
    <message>
        <source>Surr</source>
        <translation>环绕</translation>
    </message>
    <message>
        <source>Surr page</source>
        <translation>环绕页</translation>
    </message>
    <message>
        <source>Thrsh</source>
        <translation>启动电平</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>VOLUME SETTING</source>
        <translation>音量设置</translation>
    </message>
    <message>
        <source>Veltrane</source>
        <translation>Veltrane</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>音量</translation>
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
        <translation>回声音量 L</translation>
    </message>
    <message>
        <source>回声音量 R</source>
        <translation>回声音量 R</translation>
    </message>
    <message>
        <source>录音L输出音量</source>
        <translation>录音L输出音量</translation>
    </message>
    <message>
        <source>录音R输出音量</source>
        <translation>录音R输出音量</translation>
    </message>
    <message>
        <source>混响音量 L</source>
        <translation>混响音量 L</translation>
    </message>
    <message>
        <source>混响音量 R</source>
        <translation>混响音量 R</translation>
    </message>
    <message>
        <source>话筒3</source>
        <translation>话筒3</translation>
    </message>
    <message>
        <source>话筒3 page</source>
        <translation>话筒3页</translation>
    </message>
    <message>
        <source>话筒音量</source>
        <translation>话筒音量</translation>
    </message>
    <message>
        <source>音乐音量 L</source>
        <translation>音乐音量 L</translation>
    </message>
    <message>
        <source>音乐音量 R</source>
        <translation>音乐音量 R</translation>
    </message>
</context>
<context>
    <name>MComboBox</name>
    <message>
        <source>Mode %1</source>
        <translation>模式 %1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Small Hall</source>
        <translation>小厅</translation>
    </message>
    <message>
        <source>Large Hall</source>
        <translation>大厅</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>人声</translation>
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
        <translation>教堂</translation>
    </message>
    <message>
        <source>Large Church</source>
        <translation>大教堂</translation>
    </message>
</context>
<context>
    <name>MenuShowFrm</name>
    <message>
        <source>设置单项菜单的显示与隐藏</source>
        <translation>设置单项菜单的显示与隐藏</translation>
    </message>
    <message>
        <source>音乐</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>话筒1.2</source>
        <translation>话筒1.2</translation>
    </message>
    <message>
        <source>话筒3.4</source>
        <translation>话筒3.4</translation>
    </message>
    <message>
        <source>效果</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>主输出</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>辅助输出</source>
        <translation>辅助输出</translation>
    </message>
    <message>
        <source>中置输出</source>
        <translation>中置输出</translation>
    </message>
    <message>
        <source>超低输出</source>
        <translation>超低输出</translation>
    </message>
    <message>
        <source>录音L</source>
        <translation>录音L</translation>
    </message>
    <message>
        <source>录音R</source>
        <translation>录音R</translation>
    </message>
    <message>
        <source>点击相关菜单项前的复选框来设置显示（打勾）与隐藏（不打勾）。</source>
        <translation>点击相关菜单项前的复选框来设置显示（打勾）与隐藏（不打勾）。</translation>
    </message>
    <message>
        <source>菜单项</source>
        <translation>菜单项</translation>
    </message>
    <message>
        <source>都选上</source>
        <translation>都选上</translation>
    </message>
    <message>
        <source>都不选</source>
        <translation>都不选</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>分隔线</source>
        <translation>分隔线</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Your password must contain numeric characters 0-9.</source>
        <translation>密码只能由数字 0-9 组成。</translation>
    </message>
    <message>
        <source>Please enter %1 digits!</source>
        <translation>请输入 %1 位数字！</translation>
    </message>
    <message>
        <source>Wrong password!</source>
        <translation>密码错误！</translation>
    </message>
    <message>
        <source>The administrator password is incorrect!</source>
        <translation>管理员密码不正确！</translation>
    </message>
    <message>
        <source>If you want to use the software offline, disconnect the USB cable from your machine.</source>
        <translation>如需脱机使用本软件，请从电脑上拔下 USB 线。</translation>
    </message>
    <message>
        <source>The panel unlock password is incorrect!</source>
        <translation>面板解锁密码不正确！</translation>
    </message>
    <message>
        <source>You must enter the correct password before you can use the software.</source>
        <translation>必须输入正确的密码才能使用本软件。</translation>
    </message>
    <message>
        <source>If you want to use the software offline, please disconnect the USB cable of the machine.</source>
        <translation>如需脱机使用本软件，请拔下设备的 USB 线。</translation>
    </message>
    <message>
        <source>Please get your device online first.</source>
        <translation>请先使设备联机。</translation>
    </message>
    <message>
        <source>Password change failed.</source>
        <translation>密码修改失败。</translation>
    </message>
    <message>
        <source>Please enter old password.</source>
        <translation>请输入旧密码。</translation>
    </message>
    <message>
        <source>Please enter your new password.</source>
        <translation>请输入新密码。</translation>
    </message>
    <message>
        <source>Please confirm your new password!</source>
        <translation>请确认新密码！</translation>
    </message>
    <message>
        <source>Sorry! The password you confirmed is different to your new password!</source>
        <translation>对不起！确认的密码与新密码不一致！</translation>
    </message>
    <message>
        <source>密码修改成功！</source>
        <translation>密码修改成功！</translation>
    </message>
    <message>
        <source>Password is changed.</source>
        <translation>密码已修改。</translation>
    </message>
    <message>
        <source>Sing and dance mode cannot be switched manually when in auto control. </source>
        <translation>自动控制时不能手动切换唱歌与迪斯科模式。</translation>
    </message>
    <message>
        <source>%1 settings you changed are not in the processor. Send them now?</source>
        <translation>您修改的 %1 项设置不在处理器中。现在发送吗？</translation>
    </message>
    <message>
        <source>Connection for data transmission timed out. The device is disconnected. </source>
        <translation>数据传输连接超时，设备已断开。</translation>
    </message>
    <message>
        <source>Error writing data to the device!</source>
        <translation>向设备写入数据出错！</translation>
    </message>
    <message>
        <source>完成!</source>
        <translation>完成!</translation>
    </message>
    <message>
        <source>Sing and dance mode cannot be switched manually when in auto control.</source>
        <translation>自动控制时不能手动切换唱歌与迪斯科模式。</translation>
    </message>
    <message>
        <source>Are you sure you want to copy the settings of Mic1,2 to Mic3 ?</source>
        <translation>确定要把话筒1、2的设置复制到话筒3吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to copy the settings of Mic3 to Mic1,2 ?</source>
        <translation>确定要把话筒3的设置复制到话筒1、2吗？</translation>
    </message>
    <message>
        <source>Do you want to copy the current SING mode data to DISCO mode?</source>
        <translation>要把当前唱歌模式的数据复制到迪斯科模式吗？</translation>
    </message>
    <message>
        <source>Do you want to copy the current DISCO mode data to SING mode?</source>
        <translation>要把当前迪斯科模式的数据复制到唱歌模式吗？</translation>
    </message>
    <message>
        <source>%1 does not fit the processor: %2. Nothing was sent.</source>
        <translation>%1 与处理器不符：%2。未发送任何数据。</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>该文件</translation>
    </message>
    <message>
        <source>%1 holds guest rights: the editor now works as a guest, who may not save into a mode or open a file.</source>
        <translation>%1 为访客权限：编辑器现以访客身份工作，不能保存到模式，也不能打开文件。</translation>
    </message>
    <message>
        <source>%1 holds administrator rights: the editor now works as an administrator.</source>
        <translation>%1 为管理员权限：编辑器现以管理员身份工作。</translation>
    </message>
    <message>
        <source>Mode %1</source>
        <translation>模式 %1</translation>
    </message>
    <message>
        <source>Your changes are not saved into Mode %1 on the device, and going online again would replace them with the stored Mode %1.<byte value="xd"/>
Save them into Mode %1 now?</source>
        <translation>您的修改尚未保存到设备的模式 %1，重新联机会用已存的模式 %1 替换它们。<byte value="xd"/>
现在保存到模式 %1 吗？</translation>
    </message>
    <message>
        <source>Your changes are not saved into Mode %1 on the device, and going online again would replace them with the stored Mode %1.<byte value="xd"/>
Guests cannot save into a mode: save them as a preset file now?</source>
        <translation>您的修改尚未保存到设备的模式 %1，重新联机会用已存的模式 %1 替换它们。<byte value="xd"/>
访客不能保存到模式：现在把它们另存为预设文件吗？</translation>
    </message>
    <message>
        <source>Guest users have no permissions to save files.</source>
        <translation>访客没有保存文件的权限。</translation>
    </message>
    <message>
        <source>Guest users have no permissions to open files, since opening one overwrites the current mode.</source>
        <translation>访客没有打开文件的权限，因为打开文件会覆盖当前模式。</translation>
    </message>
    <message>
        <source>Write completed!</source>
        <translation>写入完成！</translation>
    </message>
    <message>
        <source>Administrator rights</source>
        <translation>管理员权限</translation>
    </message>
    <message>
        <source>Guest rights</source>
        <translation>访客权限</translation>
    </message>
    <message>
        <source>You do not need to enter a password when in guest mode. When in Admin mode, you must enter the correct password before using the software.</source>
        <translation>访客模式无需输入密码。管理员模式下，必须输入正确的密码才能使用本软件。</translation>
    </message>
    <message>
        <source>The processor is in use by %1 (process %2).</source>
        <translation>处理器正被 %1 使用（进程 %2）。</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>另一个程序</translation>
    </message>
    <message>
        <source>The processor answers the search but not the request to read %1.</source>
        <translation>处理器回应查找，但不回应读取 %1 的请求。</translation>
    </message>
    <message>
        <source> It went unanswered %1 times in a row: the processor may not know this request. The editor stops reading it and works offline.

Try again?</source>
        <translation>该请求已连续 %1 次没有回应：处理器可能不支持此请求。编辑器停止读取并脱机工作。

要重试吗？</translation>
    </message>
</context>
<context>
    <name>ModeLibraryWindow</name>
    <message>
        <source>Mode %1</source>
        <translation>模式 %1</translation>
    </message>
</context>
<context>
    <name>NameCatalogue</name>
    <message>
        <source>EFF EQ1</source>
        <translation>效果 EQ1</translation>
    </message>
    <message>
        <source>EFF EQ2</source>
        <translation>效果 EQ2</translation>
    </message>
    <message>
        <source>EFF EQ3</source>
        <translation>效果 EQ3</translation>
    </message>
    <message>
        <source>EFF EQ4</source>
        <translation>效果 EQ4</translation>
    </message>
    <message>
        <source>EFF EQ5</source>
        <translation>效果 EQ5</translation>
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
        <translation>回声 EQ1</translation>
    </message>
    <message>
        <source>Echo EQ2</source>
        <translation>回声 EQ2</translation>
    </message>
    <message>
        <source>Echo EQ3</source>
        <translation>回声 EQ3</translation>
    </message>
    <message>
        <source>Echo EQ4</source>
        <translation>回声 EQ4</translation>
    </message>
    <message>
        <source>Echo EQ5</source>
        <translation>回声 EQ5</translation>
    </message>
    <message>
        <source>Rev EQ1</source>
        <translation>混响 EQ1</translation>
    </message>
    <message>
        <source>Rev EQ2</source>
        <translation>混响 EQ2</translation>
    </message>
    <message>
        <source>Rev EQ3</source>
        <translation>混响 EQ3</translation>
    </message>
    <message>
        <source>Rev EQ4</source>
        <translation>混响 EQ4</translation>
    </message>
    <message>
        <source>Rev EQ5</source>
        <translation>混响 EQ5</translation>
    </message>
    <message>
        <source>中置通道延时</source>
        <translation>中置通道延时</translation>
    </message>
    <message>
        <source>中置通道音量</source>
        <translation>中置通道音量</translation>
    </message>
    <message>
        <source>低通滤波器类型</source>
        <translation>低通滤波器类型</translation>
    </message>
    <message>
        <source>低通滤波器频点</source>
        <translation>低通滤波器频点</translation>
    </message>
    <message>
        <source>压缩比例</source>
        <translation>压缩比例</translation>
    </message>
    <message>
        <source>右通道延时</source>
        <translation>右通道延时</translation>
    </message>
    <message>
        <source>右通道音量</source>
        <translation>右通道音量</translation>
    </message>
    <message>
        <source>后期反射延时</source>
        <translation>后期反射延时</translation>
    </message>
    <message>
        <source>后期反射音量</source>
        <translation>后期反射音量</translation>
    </message>
    <message>
        <source>后期反射高频阻尼</source>
        <translation>后期反射高频阻尼</translation>
    </message>
    <message>
        <source>启动时间</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>启动电平</source>
        <translation>启动电平</translation>
    </message>
    <message>
        <source>回声低切</source>
        <translation>回声低切</translation>
    </message>
    <message>
        <source>回声右延时</source>
        <translation>回声右延时</translation>
    </message>
    <message>
        <source>回声右预延时</source>
        <translation>回声右预延时</translation>
    </message>
    <message>
        <source>回声延时</source>
        <translation>回声延时</translation>
    </message>
    <message>
        <source>回声效果音量</source>
        <translation>回声效果音量</translation>
    </message>
    <message>
        <source>回声次数</source>
        <translation>回声次数</translation>
    </message>
    <message>
        <source>回声直达音量</source>
        <translation>回声直达音量</translation>
    </message>
    <message>
        <source>回声音量</source>
        <translation>回声音量</translation>
    </message>
    <message>
        <source>回声音量L</source>
        <translation>回声音量L</translation>
    </message>
    <message>
        <source>回声音量R</source>
        <translation>回声音量R</translation>
    </message>
    <message>
        <source>回声预延时</source>
        <translation>回声预延时</translation>
    </message>
    <message>
        <source>回声高切</source>
        <translation>回声高切</translation>
    </message>
    <message>
        <source>回声高频阻尼</source>
        <translation>回声高频阻尼</translation>
    </message>
    <message>
        <source>左通道延时</source>
        <translation>左通道延时</translation>
    </message>
    <message>
        <source>左通道音量</source>
        <translation>左通道音量</translation>
    </message>
    <message>
        <source>录音L通道音量</source>
        <translation>录音L通道音量</translation>
    </message>
    <message>
        <source>录音R通道音量</source>
        <translation>录音R通道音量</translation>
    </message>
    <message>
        <source>控制对象：中置通道</source>
        <translation>控制对象：中置通道</translation>
    </message>
    <message>
        <source>控制对象：主输出通道</source>
        <translation>控制对象：主输出通道</translation>
    </message>
    <message>
        <source>控制对象：超低音通道</source>
        <translation>控制对象：超低音通道</translation>
    </message>
    <message>
        <source>控制对象：辅助通道</source>
        <translation>控制对象：辅助通道</translation>
    </message>
    <message>
        <source>控制对象：音乐通道</source>
        <translation>控制对象：音乐通道</translation>
    </message>
    <message>
        <source>早期反射延时</source>
        <translation>早期反射延时</translation>
    </message>
    <message>
        <source>早期反射音量</source>
        <translation>早期反射音量</translation>
    </message>
    <message>
        <source>早期反射高频阻尼</source>
        <translation>早期反射高频阻尼</translation>
    </message>
    <message>
        <source>混响低切</source>
        <translation>混响低切</translation>
    </message>
    <message>
        <source>混响密度</source>
        <translation>混响密度</translation>
    </message>
    <message>
        <source>混响效果音量</source>
        <translation>混响效果音量</translation>
    </message>
    <message>
        <source>混响时间</source>
        <translation>混响时间</translation>
    </message>
    <message>
        <source>混响模式</source>
        <translation>混响模式</translation>
    </message>
    <message>
        <source>混响直达音量</source>
        <translation>混响直达音量</translation>
    </message>
    <message>
        <source>混响空间</source>
        <translation>混响空间</translation>
    </message>
    <message>
        <source>混响音量</source>
        <translation>混响音量</translation>
    </message>
    <message>
        <source>混响音量L</source>
        <translation>混响音量L</translation>
    </message>
    <message>
        <source>混响音量R</source>
        <translation>混响音量R</translation>
    </message>
    <message>
        <source>混响预延时</source>
        <translation>混响预延时</translation>
    </message>
    <message>
        <source>混响高切</source>
        <translation>混响高切</translation>
    </message>
    <message>
        <source>混响高频阻尼</source>
        <translation>混响高频阻尼</translation>
    </message>
    <message>
        <source>话筒音量</source>
        <translation>话筒音量</translation>
    </message>
    <message>
        <source>超低音相位</source>
        <translation>超低音相位</translation>
    </message>
    <message>
        <source>超低音通道延时</source>
        <translation>超低音通道延时</translation>
    </message>
    <message>
        <source>超低音音量</source>
        <translation>超低音音量</translation>
    </message>
    <message>
        <source>释放时间</source>
        <translation>释放时间</translation>
    </message>
    <message>
        <source>音乐音量</source>
        <translation>音乐音量</translation>
    </message>
    <message>
        <source>音乐音量L</source>
        <translation>音乐音量L</translation>
    </message>
    <message>
        <source>音乐音量R</source>
        <translation>音乐音量R</translation>
    </message>
    <message>
        <source>高通滤波器</source>
        <translation>高通滤波器</translation>
    </message>
    <message>
        <source>高通滤波器类型</source>
        <translation>高通滤波器类型</translation>
    </message>
    <message>
        <source>高通滤波器频点</source>
        <translation>高通滤波器频点</translation>
    </message>
</context>
<context>
    <name>ParamSliderDialog</name>
    <message>
        <source>Reverb damping</source>
        <translation>混响高频阻尼</translation>
    </message>
    <message>
        <source>Early reflection damping</source>
        <translation>早期反射高频阻尼</translation>
    </message>
    <message>
        <source>Late reflection damping</source>
        <translation>后期反射高频阻尼</translation>
    </message>
    <message>
        <source>Early reflection level</source>
        <translation>早期反射音量</translation>
    </message>
    <message>
        <source>Late reflection level</source>
        <translation>后期反射音量</translation>
    </message>
    <message>
        <source>Reverb space</source>
        <translation>混响空间</translation>
    </message>
    <message>
        <source>Early reflection delay</source>
        <translation>早期反射延时</translation>
    </message>
    <message>
        <source>Late reflection delay</source>
        <translation>后期反射延时</translation>
    </message>
    <message>
        <source>Reverb density</source>
        <translation>混响密度</translation>
    </message>
    <message>
        <source>music L</source>
        <translation>音乐 L</translation>
    </message>
    <message>
        <source>music R</source>
        <translation>音乐 R</translation>
    </message>
    <message>
        <source>microphone</source>
        <translation>话筒</translation>
    </message>
    <message>
        <source>echo L</source>
        <translation>回声 L</translation>
    </message>
    <message>
        <source>echo R</source>
        <translation>回声 R</translation>
    </message>
    <message>
        <source>reverb L</source>
        <translation>混响 L</translation>
    </message>
    <message>
        <source>reverb R</source>
        <translation>混响 R</translation>
    </message>
    <message>
        <source>REC.L output level</source>
        <translation>录音L输出音量</translation>
    </message>
    <message>
        <source>REC.R output level</source>
        <translation>录音R输出音量</translation>
    </message>
    <message>
        <source>REC.L spare</source>
        <translation>录音L备用</translation>
    </message>
    <message>
        <source>REC.R spare</source>
        <translation>录音R备用</translation>
    </message>
</context>
<context>
    <name>PresetFile</name>
    <message>
        <source>Not a preset file: it has %1 bytes, a preset file has %2.</source>
        <translation>不是预设文件：它有 %1 字节，预设文件为 %2 字节。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a preset file: it is not a regular file.</source>
        <translation>%1 不是预设文件：它不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a preset file: it has %2 bytes, a preset file has %3.</source>
        <translation>%1 不是预设文件：它有 %2 字节，预设文件为 %3 字节。</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>QtPresetDialogs</name>
    <message>
        <source>KTV files (*%1)</source>
        <translation>KTV 文件 (*%1)</translation>
    </message>
    <message>
        <source>Browse Preset file</source>
        <translation>浏览预设文件</translation>
    </message>
    <message>
        <source>Save Preset file</source>
        <translation>保存预设文件</translation>
    </message>
</context>
<context>
    <name>ResponseGraph</name>
    <message>
        <source>Hi-Pass</source>
        <translation>高通</translation>
    </message>
    <message>
        <source>Low-Pass</source>
        <translation>低通</translation>
    </message>
    <message>
        <source>EQ%1</source>
        <translation>EQ%1</translation>
    </message>
    <message>
        <source>Response graph</source>
        <translation>频响曲线</translation>
    </message>
    <message>
        <source>, %1 dB, Q %2</source>
        <translation>，%1 dB，Q %2</translation>
    </message>
    <message>
        <source>, bypassed</source>
        <translation>，已旁通</translation>
    </message>
    <message>
        <source>, hidden</source>
        <translation>，已隐藏</translation>
    </message>
    <message>
        <source>, locked</source>
        <translation>，已锁定</translation>
    </message>
</context>
<context>
    <name>SkinCatalogue</name>
    <message>
        <source>程序管理</source>
        <translation>程序管理</translation>
    </message>
    <message>
        <source>开机设置</source>
        <translation>开机设置</translation>
    </message>
    <message>
        <source>EQ BYPASS</source>
        <translation>EQ 旁通</translation>
    </message>
</context>
<context>
    <name>frmAdministrator</name>
    <message>
        <source>Administrator Setting</source>
        <translation>管理员设置</translation>
    </message>
    <message>
        <source>Keyboard Auto-lock Setting: </source>
        <translation>键盘自动锁定设置：</translation>
    </message>
    <message>
        <source>OK, verify the keyboard auto-lock password</source>
        <translation>确定，验证键盘自动锁定密码</translation>
    </message>
    <message>
        <source>Unable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>System authority Management: </source>
        <translation>系统权限管理：</translation>
    </message>
    <message>
        <source>OK, verify the administrator password</source>
        <translation>确定，验证管理员密码</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Change password: </source>
        <translation>修改密码：</translation>
    </message>
    <message>
        <source>Authority Management:</source>
        <translation>权限管理：</translation>
    </message>
    <message>
        <source>Keyboard Auto-lock:</source>
        <translation>键盘自动锁定：</translation>
    </message>
    <message>
        <source>OK, change the administrator password</source>
        <translation>确定，修改管理员密码</translation>
    </message>
    <message>
        <source>OK, change the keyboard auto-lock password</source>
        <translation>确定，修改键盘自动锁定密码</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>旧密码：</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Administrator </source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Keyboard auto-lock </source>
        <translation>键盘自动锁定</translation>
    </message>
</context>
<context>
    <name>frmDeviceSetting</name>
    <message>
        <source>Device Setting</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>MUSIC Max Volume</source>
        <translation>音乐最大音量</translation>
    </message>
    <message>
        <source>MIC Max Volume</source>
        <translation>话筒最大音量</translation>
    </message>
    <message>
        <source>EFF Max Volume</source>
        <translation>效果最大音量</translation>
    </message>
    <message>
        <source>MUSIC Init Volume</source>
        <translation>音乐开机音量</translation>
    </message>
    <message>
        <source>MIC Init Volume</source>
        <translation>话筒开机音量</translation>
    </message>
    <message>
        <source>EFF Init Volume</source>
        <translation>效果开机音量</translation>
    </message>
    <message>
        <source>Init Mode</source>
        <translation>开机模式</translation>
    </message>
    <message>
        <source>Music EX</source>
        <translation>音乐激励</translation>
    </message>
</context>
<context>
    <name>frmEQ</name>
    <message>
        <source>The rights the editor works with</source>
        <translation>编辑器当前的权限</translation>
    </message>
    <message>
        <source>Mode %1</source>
        <translation>模式 %1</translation>
    </message>
    <message>
        <source>Changes not saved into %1</source>
        <translation>修改尚未保存到%1</translation>
    </message>
    <message>
        <source> - read incomplete</source>
        <translation> - 读取不完整</translation>
    </message>
    <message>
        <source>Read incomplete: %1</source>
        <translation>读取不完整：%1</translation>
    </message>
    <message>
        <source>Data transmission will discontinue. Click OK/ENTER to close the software.</source>
        <translation>数据传输将中断。请点击“确定”或按回车键关闭软件。</translation>
    </message>
</context>
<context>
    <name>frmEffect</name>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
</context>
<context>
    <name>frmRec</name>
    <message>
        <source>录音调节</source>
        <translation>录音调节</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The editor&apos;s language for this run: en (English) or zh_CN (Chinese).</source>
        <translation>本次运行时编辑器的语言：en（英文）或 zh_CN（中文）。</translation>
    </message>
    <message>
        <source>Once online (or after 15 s offline, then with status 3), save a picture of the window to FILE and quit.</source>
        <translation>联机后（或脱机 15 秒后，此时以状态 3 退出），把窗口截图保存到 FILE 并退出。</translation>
    </message>
    <message>
        <source>Once online (or after 15 s offline), visit every page and effect view, save one picture of each into DIR and quit.</source>
        <translation>联机后（或脱机 15 秒后），逐一打开每个页面和效果视图，各保存一张截图到 DIR 并退出。</translation>
    </message>
    <message>
        <source>Print &quot;shown&quot; once the first page is on screen, and quit (the start-up benchmark times this).</source>
        <translation>第一页显示后打印“shown”并退出（启动基准测试据此计时）。</translation>
    </message>
    <message>
        <source>veltrane: --lang takes en or zh_CN, not &quot;%1&quot;</source>
        <translation>veltrane：--lang 只接受 en 或 zh_CN，不接受“%1”</translation>
    </message>
    <message>
        <source>The language cannot be kept: %1</source>
        <translation>无法保存语言设置：%1</translation>
    </message>
    <message>
        <source>The editor speaks the chosen language from its next start.</source>
        <translation>下次启动时编辑器将使用所选语言。</translation>
    </message>
    <message>
        <source>Record Link Trace</source>
        <translation>记录通信跟踪</translation>
    </message>
    <message>
        <source>Link traces (*.jsonl);;All files (*)</source>
        <translation>通信跟踪 (*.jsonl);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>vt::mdiMain</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Device Setting</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Communication Log</source>
        <translation>通信记录</translation>
    </message>
    <message>
        <source>Menu Visibility…</source>
        <translation>菜单显示设置……</translation>
    </message>
    <message>
        <source>Record Link Trace…</source>
        <translation>记录通信跟踪……</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Key: +%1</source>
        <translation>变调：+%1</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>变调：%1</translation>
    </message>
</context>
</TS>
