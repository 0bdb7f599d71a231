<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Language</name>
    <message>
        <source>Каталог перевода %1 не читается; тексты остаются русскими.</source>
        <translation>The translation catalogue %1 cannot be read; the texts stay Russian.</translation>
    </message>
</context>
</TS>
