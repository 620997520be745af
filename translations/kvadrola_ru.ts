<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>Field</name>
    <message numerus="yes">
        <source>Ошибка %1 пикселов!</source>
        <comment>the error in pixels, signed</comment>
        <translation>
            <numerusform>Ошибка %1 пикселов!</numerusform>
            <numerusform>Ошибка %1 пикселов!</numerusform>
            <numerusform>Ошибка %1 пикселов!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message numerus="yes">
        <source>%n игр; средняя ошибка первых %1 игр %2, последних %1 игр %3 пикселов.</source>
        <comment>the learning curve for a screen reader: the games, then the mean errors of the first and last blocks</comment>
        <translation>
            <numerusform>%n игра; средняя ошибка первых %1 игр %2, последних %1 игр %3 пикселов.</numerusform>
            <numerusform>%n игры; средняя ошибка первых %1 игр %2, последних %1 игр %3 пикселов.</numerusform>
            <numerusform>%n игр; средняя ошибка первых %1 игр %2, последних %1 игр %3 пикселов.</numerusform>
        </translation>
    </message>
</context>
</TS>
