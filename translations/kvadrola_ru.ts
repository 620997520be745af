<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>Field</name>
    <message numerus="yes">
        <source>Ошибка %n пикселов!</source>
        <comment>the error in pixels, signed</comment>
        <translation>
            <numerusform>Ошибка %n пикселов!</numerusform>
            <numerusform>Ошибка %n пикселов!</numerusform>
            <numerusform>Ошибка %n пикселов!</numerusform>
        </translation>
    </message>
</context>
</TS>
