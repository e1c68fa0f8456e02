/*
 * Reads the dynamic symbol table of a 64-bit ELF file straight from a memory map and collects the
 * names that other modules can link to. Sizes and offsets from the file are checked against its
 * length before they are followed, and a table that fails is skipped.
 */
#include "DynamicSymbols.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <elf.h>

QSet<QString> TestSymbols::DynamicSymbols(const QString &path)
{
    QSet<QString> names;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < qint64(sizeof(Elf64_Ehdr)))
        return names;
    const quint64 size = quint64(file.size());
    const uchar *base = file.map(0, file.size());
    if (!base)
        return names;
    // Subtracting avoids overflow: with size 100, offset 90 and length 20, the test is 20 <= 10
    // and fails.
    const auto inFile = [size](quint64 offset, quint64 length) {
        return offset <= size && length <= size - offset;
    };
    const auto *header = reinterpret_cast<const Elf64_Ehdr *>(base);
    if (std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64
        || header->e_shentsize != sizeof(Elf64_Shdr)
        || !inFile(header->e_shoff, quint64(header->e_shnum) * sizeof(Elf64_Shdr)))
        return names;
    const auto *sections = reinterpret_cast<const Elf64_Shdr *>(base + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        const Elf64_Shdr &table = sections[i];
        if (table.sh_type != SHT_DYNSYM || table.sh_entsize != sizeof(Elf64_Sym) || table.sh_link >= header->e_shnum)
            continue;
        // For a symbol table, sh_link is the index of the section holding its names.
        const Elf64_Shdr &strings = sections[table.sh_link];
        if (!inFile(table.sh_offset, table.sh_size) || !inFile(strings.sh_offset, strings.sh_size))
            continue;
        const auto *symbols = reinterpret_cast<const Elf64_Sym *>(base + table.sh_offset);
        const char *text = reinterpret_cast<const char *>(base + strings.sh_offset);
        for (quint64 k = 0; k < table.sh_size / sizeof(Elf64_Sym); ++k) {
            const Elf64_Sym &symbol = symbols[k];
            const int binding = ELF64_ST_BIND(symbol.st_info);
            // Undefined entries are imports, not offers. The memchr() makes sure the name ends
            // inside the string table.
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK)
                || ELF64_ST_VISIBILITY(symbol.st_other) != STV_DEFAULT || symbol.st_name >= strings.sh_size
                || !std::memchr(text + symbol.st_name, '\0', strings.sh_size - symbol.st_name))
                continue;
            const char *mangled = text + symbol.st_name;
            int status = 0;
            char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
            // A plain C name doesn't demangle and is kept as it stands.
            names.insert(QString::fromLatin1(status == 0 && demangled ? demangled : mangled));
            std::free(demangled);
        }
    }
    return names;
}
