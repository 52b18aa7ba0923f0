#ifndef INCLUDED_SubEffectPool_H
#define INCLUDED_SubEffectPool_H

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/memory/MemoryBlockManager.h"

#include <cstddef>
#include <string>

// Sub-effects are made and dropped with every play of every effect, so each run-time kind
// comes from a block pool of its own, named like the class (128 blocks per chunk, no limit on
// chunks). A kind derives from this with itself as Kind and its class name as cms_className;
// it is made with new (not make_shared) so that its blocks come from the pool. Using the pool
// before install or after the exit chain removed it is fatal "not installed".
template <class Kind>
class SubEffectPool
{
public:
	static void install()
	{
		FATAL(ms_pool, ("%s is already installed", Kind::cms_className));
		ms_pool = new MemoryBlockManager(Kind::cms_className, static_cast<int>(sizeof(Kind)), 128, 0);
		ExitChain::add(&remove, Kind::cms_className);
	}

	static bool isInstalled()
	{
		return ms_pool != nullptr;
	}

	static void * operator new(std::size_t const size)
	{
		getPool(size);
		return ms_pool->allocate();
	}

	static void operator delete(void * const pointer)
	{
		if (pointer)
			getPool(sizeof(Kind)).free(pointer);
	}

private:
	static void remove()
	{
		delete ms_pool;
		ms_pool = nullptr;
	}

	static MemoryBlockManager & getPool(std::size_t const size)
	{
		if (!ms_pool)
		{
			static std::string const s_path = std::string("shared/clientEffect/subEffectObject/") + Kind::cms_className;
			ErrorReporter::setFileAndLine(s_path.c_str(), 0);
			ErrorReporter::fatal("not installed");
		}
		FATAL(size != sizeof(Kind), ("%s: %zu bytes asked of a pool of %zu", Kind::cms_className, size, sizeof(Kind)));
		return *ms_pool;
	}

	static inline MemoryBlockManager * ms_pool = nullptr;
};

#endif
