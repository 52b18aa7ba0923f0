#ifndef INCLUDED_SubEffectPool_H
#define INCLUDED_SubEffectPool_H

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/memory/MemoryBlockManager.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

// Sub-effects are made and dropped with every play of every effect, so each run-time kind
// comes from a block pool of its own, named like the class (128 blocks per chunk, no limit on
// chunks). A kind derives from this with itself as Kind and its class name as cms_className;
// it is made with make, which puts the shared pointer's ownership block in the same pool block
// (new works too, the ownership block then apart). Using the pool before install or after the
// exit chain removed it is fatal "not installed".
template <class Kind>
class SubEffectPool
{
public:
	static void install()
	{
		FATAL(ms_pool, ("%s is already installed", Kind::cms_className));
		ms_pool = new MemoryBlockManager(Kind::cms_className, static_cast<int>(getBlockSize()), 128, 0);
		ExitChain::add(&remove, Kind::cms_className);
	}

	static bool isInstalled()
	{
		return ms_pool != nullptr;
	}

	// The kind and its ownership block in one block: a frame that copies the pointer touches
	// the memory it reads anyway.
	template <typename... Arguments>
	static std::shared_ptr<Kind> make(Arguments &&... arguments)
	{
		return std::allocate_shared<Kind>(Allocator<Kind>(), std::forward<Arguments>(arguments)...);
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
	// Room for the ownership block before the kind: its table pointer and two counts. Blocks
	// no larger than that keep the pools' memory, which every frame walks, dense. A function,
	// as Kind is complete only where it is called.
	static constexpr std::size_t getBlockSize()
	{
		return sizeof(Kind) + 2 * sizeof(void *);
	}

	// Hands out the pool's blocks to allocate_shared, which asks for its own type.
	template <typename Type>
	struct Allocator
	{
		typedef Type value_type;

		Allocator() = default;
		template <typename Other>
		Allocator(Allocator<Other> const &) {}

		Type * allocate(std::size_t const count)
		{
			return static_cast<Type *>(getPool(count * sizeof(Type)).allocate());
		}

		void deallocate(Type * const pointer, std::size_t const count)
		{
			getPool(count * sizeof(Type)).free(pointer);
		}

		template <typename Other>
		bool operator==(Allocator<Other> const &) const
		{
			return true;
		}
	};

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
		FATAL(size < sizeof(Kind) || size > getBlockSize(), ("%s: %zu bytes asked of a pool of %zu", Kind::cms_className, size, getBlockSize()));
		return *ms_pool;
	}

	static inline MemoryBlockManager * ms_pool = nullptr;
};

#endif
