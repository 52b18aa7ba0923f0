#ifndef INCLUDED_PakTestKit_H
#define INCLUDED_PakTestKit_H

// Hand-made paks whose sizes claim what a test chooses, and a memory limit of the test's own
// for the pak reader.

#include "shared/core/Crc.h"
#include "shared/file/PakArchive.h"

#include "testSupport/WireBytes.h"

#include <cstddef>
#include <string>

namespace PakTestKit
{
	// A pak of one entry, written from the layout: the string table and the entry's data as
	// they are stored, each with the size it claims (stored plainly where they are equal).
	inline std::string onePak(std::string const & name, std::string const & table, uint32 tableLength, std::string const & data, uint32 size)
	{
		WireBuilder layout;
		layout.raw("0004").u32(1);
		layout.u32(Crc::calculate(name.c_str())).u32(0).u32(static_cast<uint32>(16 + 20 + table.size())).u32(static_cast<uint32>(data.size())).u32(size);
		layout.u32(static_cast<uint32>(table.size())).u32(tableLength);
		layout.raw(table).raw(data);
		return layout.bytes();
	}

	// The most memory the pak reader may take for one table or entry, while it lives.
	class ScopedMemoryLimit
	{
	public:
		explicit ScopedMemoryLimit(size_t const bytes) : m_previous(PakArchive::getMemoryLimit()) { PakArchive::setMemoryLimit(bytes); }
		~ScopedMemoryLimit() { PakArchive::setMemoryLimit(m_previous); }
		ScopedMemoryLimit(ScopedMemoryLimit const &) = delete;
		ScopedMemoryLimit & operator=(ScopedMemoryLimit const &) = delete;

	private:
		size_t const m_previous;
	};
}

#endif
