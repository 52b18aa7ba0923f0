#include "shared/data/XmlParseGuard.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace XmlParseGuardNamespace
{
	typedef rapidxml::xml_document<char> XmlDocument;
	typedef rapidxml::xml_node<char> XmlNode;

	// Closing tags are checked so that a misnested file fails instead of reading as another tree.
	int const cms_parseFlags = rapidxml::parse_no_data_nodes | rapidxml::parse_validate_closing_tags;

	// The most elements rapidxml makes from one block of memory (the document's own first
	// block included), and so between two requests for memory.
	int const cms_elementsPerPoolBlock = static_cast<int>((std::max<size_t>(RAPIDXML_STATIC_POOL_SIZE, RAPIDXML_DYNAMIC_POOL_SIZE) + 2 * RAPIDXML_ALIGNMENT) / sizeof(XmlNode) + 1);

	// Requests come from a few different frames of one level (a new element, one of its
	// attributes), so the level a request's stack gives may be off by a little.
	int const cms_levelsOfDoubt = 4;

	// The probes' levels: shallow, and deep enough for the difference to be plain.
	int const cms_shallowProbe = 2;
	int const cms_deepProbe = 34;

	// What one parse watches: where its stack began, the deepest stack at any request for
	// memory, and the stack past which it stops (0: none, while probing).
	struct Watch
	{
		uintptr_t stackBase;
		size_t deepestStack;
		size_t stackLimit;
	};

	thread_local Watch * ms_watch = nullptr;

	__attribute__((noinline)) void * allocatePoolBlock(size_t const size)
	{
		if (Watch * const watch = ms_watch)
		{
			// The stack grows down; a frame above the base (never expected) counts as deep.
			size_t const used = watch->stackBase - reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
			watch->deepestStack = std::max(watch->deepestStack, used);
			if (watch->stackLimit != 0 && used > watch->stackLimit)
				throw XmlParseGuard::NestedTooDeeply();
		}
		return ::operator new[](size);
	}

	void freePoolBlock(void * const block)
	{
		::operator delete[](block);
	}

	// Every parse, the probes too, runs from this one frame, so that rapidxml's frames lie at
	// the same distances from the base in all of them.
	__attribute__((noinline)) void parseWatched(XmlDocument & document, char * const text, Watch & watch)
	{
		watch.stackBase = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
		Watch * const previous = ms_watch;
		ms_watch = &watch;
		try
		{
			document.parse<cms_parseFlags>(text);
		}
		catch (...)
		{
			ms_watch = previous;
			throw;
		}
		ms_watch = previous;
	}

	// The stack in use when memory runs out at the given level: a chain of elements whose
	// innermost one, at that level, holds more attributes than the document's own block.
	size_t measureStackAtLevel(int const level)
	{
		size_t const attributes = RAPIDXML_STATIC_POOL_SIZE / sizeof(rapidxml::xml_attribute<char>) + 1;
		std::string probe;
		for (int i = 1; i < level; ++i)
			probe += "<a>";
		probe += "<b";
		for (size_t i = 0; i < attributes; ++i)
			probe += " c=''";
		probe += "/>";
		for (int i = 1; i < level; ++i)
			probe += "</a>";

		std::unique_ptr<XmlDocument> const document(new XmlDocument);
		document->set_allocator(allocatePoolBlock, freePoolBlock);
		Watch watch = {0, 0, 0};
		parseWatched(*document, probe.data(), watch);
		return watch.deepestStack;
	}

	// The stack a parse uses at a request for memory made at level n: atLevelZero + n * perLevel.
	struct LevelCost
	{
		int64_t perLevel;
		int64_t atLevelZero;

		size_t atLevel(int const level) const
		{
			return static_cast<size_t>(std::max<int64_t>(atLevelZero + level * perLevel, 0));
		}
	};

	LevelCost measureLevelCost()
	{
		int64_t const shallow = static_cast<int64_t>(measureStackAtLevel(cms_shallowProbe));
		int64_t const deep = static_cast<int64_t>(measureStackAtLevel(cms_deepProbe));
		int const levels = cms_deepProbe - cms_shallowProbe;
		// Every level keeps at least a return address on the stack.
		int64_t const perLevel = std::max<int64_t>((deep - shallow + levels - 1) / levels, sizeof(void *));
		return {perLevel, shallow - cms_shallowProbe * perLevel};
	}

	LevelCost const & getLevelCost()
	{
		static LevelCost const cs_levelCost = measureLevelCost();
		return cs_levelCost;
	}

	// Whether the parsed tree nests deeper than the limit, its outermost elements at level 1.
	bool nestsDeeperThan(XmlNode const & document, int const maximumNesting)
	{
		int level = 1;
		for (XmlNode const * node = document.first_node(); node;)
		{
			if (level > maximumNesting)
				return true;
			if (XmlNode const * const child = node->first_node())
			{
				node = child;
				++level;
				continue;
			}
			while (!node->next_sibling())
			{
				node = node->parent();
				--level;
				if (node == &document)
					return false;
			}
			node = node->next_sibling();
		}
		return false;
	}
}

using namespace XmlParseGuardNamespace;

void XmlParseGuard::parse(XmlDocument & document, char * const text, int const maximumNesting)
{
	LevelCost const & cost = getLevelCost();
	document.set_allocator(allocatePoolBlock, freePoolBlock);
	Watch watch = {0, 0, cost.atLevel(maximumNesting + cms_levelsOfDoubt)};
	parseWatched(document, text, watch);

	// After the deepest request the parse went at most one block's worth of elements deeper,
	// so a parse that stayed this shallow at every request is within the limit.
	int const surelyWithin = maximumNesting - cms_elementsPerPoolBlock - cms_levelsOfDoubt;
	bool const mayNestTooDeeply = surelyWithin < 0 || watch.deepestStack > cost.atLevel(surelyWithin);
	if (mayNestTooDeeply && nestsDeeperThan(document, maximumNesting))
		throw NestedTooDeeply();
}
