#pragma once
#include <QSet>
#include <QString>

namespace TestSymbols {
// The defined, visible symbols of an ELF file's dynamic symbol table, demangled: what a program
// or library that links against the file can reach. Empty when the file cannot be read as ELF.
QSet<QString> DynamicSymbols(const QString &path);
}
