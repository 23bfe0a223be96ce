#!/usr/bin/env bash
# workbook reading aloud (--speak), with no screen reader: the program itself speaks, through Speech
# Dispatcher (espeak-ng's voice, its sound to no sound card, every text it is given logged), the
# screen's task as it opens, the letter each tile press writes, the verdict of a wrong Done, and the
# next screen's task.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/keys.bash"
source "$(dirname "$0")/orca.bash"
start_desktop
start_speech espeak-ng
start_app "$1" --speak
wait_window
await_focus
await_spoken "Расшифруй слово"
press Down space # В, into the first cell
await_spoken "В — в клетку 1"
press Tab space # Готово: wrong
await_spoken "Неверно!"
press Tab Tab Right space # past Сначала to the jump bar: Задание 3
await_spoken "Прочитай пословицу"
press Tab Tab Tab Tab space # Выход
keys_ended_it "Выход"
echo "workbook speak e2e: passed"
