<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Access</name>
    <message>
        <source>Строка состояния</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>подсказка, %1</source>
        <translation>hint, %1</translation>
    </message>
    <message>
        <source>зачёркнута</source>
        <translation>crossed out</translation>
    </message>
    <message>
        <source>выбрана, %1</source>
        <translation>selected, %1</translation>
    </message>
    <message>
        <source>выбрана</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>строка %1, столбец %2: %3</source>
        <translation>row %1, column %2: %3</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Клавиша: %1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Оформление</source>
        <translation>&amp;Skin</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Открыть сохраненную игру</source>
        <translation>Open a saved game</translation>
    </message>
    <message>
        <source>Открыть сохранённую игру</source>
        <translation>Open a saved game</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить текущую игру</source>
        <translation>Save the current game</translation>
    </message>
    <message>
        <source>Сохранить игру</source>
        <translation>Save the game</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Новая игра или конец текущей, клавиша %1</source>
        <translation>New game or the end of this one, key %1</translation>
    </message>
    <message>
        <source>Задача дня</source>
        <translation>&amp;Daily puzzle</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Дописать оставшиеся цифры в конец, клавиша %1</source>
        <translation>Write the remaining digits at the end, key %1</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>&amp;Undo move</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Автоматическая игра</source>
        <translation>Automatic &amp;play</translation>
    </message>
    <message>
        <source>Победители...</source>
        <translation>&amp;Winners...</translation>
    </message>
    <message>
        <source>Мои результаты…</source>
        <translation>My &amp;results…</translation>
    </message>
    <message>
        <source>Параметры...</source>
        <translation>Se&amp;ttings...</translation>
    </message>
    <message>
        <source>Решение</source>
        <translation>S&amp;olution</translation>
    </message>
    <message>
        <source>Показать решение</source>
        <translation>Show so&amp;lution</translation>
    </message>
    <message>
        <source>Повтор партии</source>
        <translation>R&amp;eplay game</translation>
    </message>
    <message>
        <source>Следить за решаемостью</source>
        <translation>Watch sol&amp;vability</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>Классическое</source>
        <translation>&amp;Classic</translation>
    </message>
    <message>
        <source>Тёмное</source>
        <translation>&amp;Dark</translation>
    </message>
    <message>
        <source>Контрастное</source>
        <translation>C&amp;ontrast</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>&amp;As the system</translation>
    </message>
    <message>
        <source>Правила игры...</source>
        <translation>&amp;Rules...</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>История версий...</source>
        <translation>&amp;Version history...</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Каталог перевода %1 не читается; тексты остаются русскими.</source>
        <translation>The translation catalogue %1 cannot be read; the texts stay Russian.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>СЧЁТ:</source>
        <translation>SCORE:</translation>
    </message>
    <message>
        <source>Всего клеток:</source>
        <translation>Total cells:</translation>
    </message>
    <message>
        <source>Цифр:</source>
        <translation>Digits:</translation>
    </message>
    <message>
        <source>Сделано ходов:</source>
        <translation>Moves made:</translation>
    </message>
    <message>
        <source>Подсказок:</source>
        <translation>Hints:</translation>
    </message>
    <message>
        <source>Прошло времени:</source>
        <translation>Time elapsed:</translation>
    </message>
    <message>
        <source>Установки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Число клеток:</source>
        <translation>Cell count:</translation>
    </message>
    <message>
        <source>Число колонок:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Случайные числа:</source>
        <translation>Random digits:</translation>
    </message>
    <message>
        <source>Удалять строки:</source>
        <translation>Remove rows:</translation>
    </message>
    <message>
        <source>Удалять подсказанные:</source>
        <translation>Remove hinted:</translation>
    </message>
    <message>
        <source>Продолжим !</source>
        <translation>Let&apos;s go on !</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Закрыть таблицу победителей</source>
        <translation>Close the winners&apos; table</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Стрелки выбирают клетку, пробел или Enter нажимают её, Esc снимает выбор</source>
        <translation>Arrow keys choose a cell, Space or Enter presses it, Esc drops the selection</translation>
    </message>
    <message>
        <source>Запомненные ходы</source>
        <translation>Remembered moves</translation>
    </message>
    <message>
        <source>Остальные меню</source>
        <translation>More menus</translation>
    </message>
    <message>
        <source>Пара зачёркнута.</source>
        <translation>Pair crossed out.</translation>
    </message>
    <message>
        <source>Текущая клетка — %1.</source>
        <translation>Current cell: %1.</translation>
    </message>
    <message>
        <source>Цифр: %1. Сделано ходов: %2.</source>
        <translation>Digits: %1. Moves made: %2.</translation>
    </message>
    <message>
        <source>Выбор снят.</source>
        <translation>Selection dropped.</translation>
    </message>
    <message>
        <source>Решаемость: %1</source>
        <translation>Solvability: %1</translation>
    </message>
    <message>
        <source>Сохранёнки (.PKN) (*.pkn);;Все файлы (*)</source>
        <translation>Saved games (.PKN) (*.pkn);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранение игры</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>Восстановление игры</source>
        <translation>Open game</translation>
    </message>
</context>
<context>
    <name>SolvableLamp</name>
    <message>
        <source>Решаемость</source>
        <translation>Solvability</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Больше</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Меньше</source>
        <translation>Less</translation>
    </message>
</context>
</TS>
