/*
 * Compares three ways of getting a resource by name when it is already loaded: fetching from a
 * FileResourceList, finding in a bare ResourceCache, and looking up a std::unordered_map of weak
 * pointers. Each benchmark builds a CachedList for its argument (16 or 1024 names). The fixture
 * writes an empty kit file per name, installs the engine, and fetches and holds every resource;
 * the timed loop then walks the names round-robin. The fixture is rebuilt on every call of a
 * benchmark function, and its destructor removes the engine again.
 */
#include "shared/core/CallChain.h"
#include "shared/core/ErrorHandler.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/FileResourceList.h"
#include "shared/resource/ResourceCache.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ResourceListBenchmarkNamespace
{
	class BenchmarkResource : public FileResource
	{
	public:
		using FileResource::FileResource;
	};

	class QuietErrorHandler : public ErrorHandler
	{
	public:
		// Information and warnings are dropped, so setup and the timed loop write nothing for
		// them.
		void information(char const *, char const *) override {}
		void warning(char const *, char const *) override {}
		// The reporter ends the program after this.
		void fatal(char const *, char const * text) override { fprintf(stderr, "%s\n", text); }
	};

	std::vector<std::string> makeNames(int64 const count)
	{
		std::vector<std::string> names;
		for (int64 i = 0; i < count; ++i)
			names.push_back("object/creature/monster_" + std::to_string(i) + ".iff");
		return names;
	}

	// An engine over a kit of empty files, a list that has loaded every one, and the
	// resources held, so every fetch in the timed loop is a cache hit.
	class CachedList
	{
	public:
		explicit CachedList(int64 const count) :
			m_names(makeNames(count))
		{
			ErrorReporter::setErrorHandler(new QuietErrorHandler);
			for (std::string const & name : m_names)
				m_kit.writeFile(name, "");
			m_kit.installEngine();
			m_list = std::make_unique<FileResourceList<BenchmarkResource>>("BenchmarkResourceList", CrcString(), false);
			for (std::string const & name : m_names)
			{
				// m_crcNames and m_held grow in step, so index i of each refers to the same name
				// as m_names[i].
				m_crcNames.emplace_back(name);
				m_held.push_back(m_list->fetch(m_crcNames.back()));
			}
		}

		~CachedList()
		{
			// Resources and the list are released explicitly here; left to member destruction they
			// would go only after this body, that is after the engine is removed.
			m_held.clear();
			m_list.reset();
			SetupSharedEngine::remove();
			ErrorReporter::setErrorHandler(nullptr);
		}

		FileResourceList<BenchmarkResource> & getList() { return *m_list; }
		std::vector<std::string> const & getNames() const { return m_names; }
		std::vector<CrcString> const & getCrcNames() const { return m_crcNames; }
		std::vector<std::shared_ptr<BenchmarkResource const>> const & getHeld() const { return m_held; }

	private:
		std::vector<std::string> m_names;
		std::vector<CrcString> m_crcNames;
		TestDataKit m_kit;
		std::unique_ptr<FileResourceList<BenchmarkResource>> m_list;
		std::vector<std::shared_ptr<BenchmarkResource const>> m_held;
	};
}

using namespace ResourceListBenchmarkNamespace;

static void ResourceListFetchCacheHit(benchmark::State & state)
{
	CachedList cached(state.range(0));
	std::vector<CrcString> const & names = cached.getCrcNames();
	size_t index = 0;
	for (auto _ : state)
	{
		std::shared_ptr<BenchmarkResource const> resource = cached.getList().fetch(names[index]);
		benchmark::DoNotOptimize(resource.get());
		// The index wraps to the first name after the last; with 16 names, index 15 is followed by
		// 0, so every name is fetched equally often.
		index = index + 1 == names.size() ? 0 : index + 1;
	}
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ResourceListFetchCacheHit)->Arg(16)->Arg(1024);

// The cache alone: an ordered map by CRC, then text, and a weak-to-strong conversion.
static void ResourceCacheFind(benchmark::State & state)
{
	CachedList cached(state.range(0));
	std::vector<CrcString> const & names = cached.getCrcNames();
	// A separate cache is filled with the same held resources, so this benchmark times the lookup
	// without the list around it.
	ResourceCache cache(CrcString("BenchmarkCache"));
	for (size_t i = 0; i < names.size(); ++i)
		cache.insert(names[i], std::const_pointer_cast<BenchmarkResource>(cached.getHeld()[i]));
	size_t index = 0;
	for (auto _ : state)
	{
		std::shared_ptr<FileResource> resource = cache.find(names[index]);
		benchmark::DoNotOptimize(resource.get());
		index = index + 1 == names.size() ? 0 : index + 1;
	}
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ResourceCacheFind)->Arg(16)->Arg(1024);

// Reference: a hash map from the plain name to a weak pointer, then lock.
static void ReferenceUnorderedMapWeakLock(benchmark::State & state)
{
	CachedList cached(state.range(0));
	std::vector<std::string> const & names = cached.getNames();
	std::unordered_map<std::string, std::weak_ptr<BenchmarkResource const>> map;
	for (size_t i = 0; i < names.size(); ++i)
		map.emplace(names[i], cached.getHeld()[i]);
	size_t index = 0;
	for (auto _ : state)
	{
		auto const found = map.find(names[index]);
		// lock does not yield null here, since every resource stays held by the fixture.
		std::shared_ptr<BenchmarkResource const> resource = found != map.end() ? found->second.lock() : nullptr;
		benchmark::DoNotOptimize(resource.get());
		index = index + 1 == names.size() ? 0 : index + 1;
	}
	state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ReferenceUnorderedMapWeakLock)->Arg(16)->Arg(1024);
