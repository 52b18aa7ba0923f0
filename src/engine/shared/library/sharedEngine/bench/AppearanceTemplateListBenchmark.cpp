/*
 * Times AppearanceTemplateList::fetch of templates already loaded, against the same fetches
 * straight from a DataFileResourceList. LiveTemplates builds the setup both benchmarks share: it
 * writes 100 template files and, for each even index, a redirect naming the template, installs the
 * engine, binds the shared-form template, makes a plain list bound to the same tag, and fetches
 * every name through both lists, keeping the results so nothing unloads between timed fetches.
 * Each iteration then makes 10,000 fetches cycling over the 100 names. The destructor lets go of
 * the held templates and the plain list before the engine is removed.
 */
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorHandler.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/DataFileResourceList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestAppearances.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace AppearanceTemplateListBenchmarkNamespace
{
	int const cms_numberOfTemplates = 100;
	int const cms_fetchesPerIteration = 10000;

	// Keeps information and warnings quiet during timing; only fatal text is printed, to stderr.
	class QuietErrorHandler : public ErrorHandler
	{
	public:
		void information(char const *, char const *) override {}
		void warning(char const *, char const *) override {}
		// The reporter ends the program after this.
		void fatal(char const *, char const * text) override { fprintf(stderr, "%s\n", text); }
	};

	std::string templateName(int const index)
	{
		return "appearance/creature/monster_" + std::to_string(index) + ".tap";
	}

	// The engine over a kit of 100 templates of the shared form, each of the even ones also
	// behind a redirect; every template held alive through the appearance template list and
	// through a plain list of its own, so that each fetch timed is one that objects make at
	// every creation: of a template already loaded.
	class LiveTemplates
	{
	public:
		LiveTemplates()
		{
			// Set before any file is loaded, so loading warnings are silenced too; the destructor
			// unsets it after removing the engine.
			ErrorReporter::setErrorHandler(new QuietErrorHandler);
			DataFileBuilder file;
			// One set of bytes is written under all 100 names, so the templates differ only in
			// name.
			file.form("TAPP").form("APPR").form("0000").chunk("SRC ").str("source/monster.max").end()
				.form("SPHE").chunk("0000").f32(0.0f).f32(1.0f).f32(0.0f).f32(1.0f).end().end()
				.form("NULL").end().form("NULL").end().end().end().end();
			std::string const bytes = file.toIff();
			for (int i = 0; i < cms_numberOfTemplates; ++i)
			{
				m_kit.writeFile(templateName(i), bytes);
				m_targets.emplace_back(templateName(i).c_str());
				// For even i, the .apt redirect goes into m_names, so names and targets at the
				// same index reach the same template, and half of the fetches by name pass through
				// a redirect.
				if (i % 2 == 0)
				{
					std::string const redirect = "appearance/creature/monster_" + std::to_string(i) + ".apt";
					DataFileBuilder redirectFile;
					redirectFile.form("REDI").form("0000").chunk("NAME").str(templateName(i)).end().end().end();
					m_kit.writeFile(redirect, redirectFile.toIff());
					m_names.emplace_back(redirect.c_str());
				}
				else
					m_names.emplace_back(templateName(i).c_str());
			}
			m_kit.installEngine();
			SharedFormTestAppearanceTemplate::bind();
			// Bound to the same tag and factory, this list loads each target into a template of
			// its own, apart from the appearance template list.
			m_plainList = std::make_unique<DataFileResourceList<AppearanceTemplate>>("BenchmarkAppearanceList", CrcString(), false);
			m_plainList->assignBinding(SharedFormTestAppearanceTemplate::cms_tag, SharedFormTestAppearanceTemplate::create);
			for (int i = 0; i < cms_numberOfTemplates; ++i)
			{
				// Both fetches are kept in m_held, so each template stays loaded and every timed
				// fetch finds it already in its list.
				m_held.push_back(AppearanceTemplateList::fetch(m_names[static_cast<size_t>(i)]));
				m_held.push_back(m_plainList->fetch(m_targets[static_cast<size_t>(i)]));
			}
		}

		~LiveTemplates()
		{
			// Held templates go first, then the plain list, then the engine, so nothing is still
			// held when the engine is removed.
			m_held.clear();
			m_plainList.reset();
			SetupSharedEngine::remove();
			ErrorReporter::setErrorHandler(nullptr);
		}

		// Half of them redirects.
		std::vector<CrcString> const & getNames() const { return m_names; }
		std::vector<CrcString> const & getTargets() const { return m_targets; }
		DataFileResourceList<AppearanceTemplate> & getPlainList() { return *m_plainList; }

	private:
		TestDataKit m_kit;
		std::vector<CrcString> m_names;
		std::vector<CrcString> m_targets;
		std::unique_ptr<DataFileResourceList<AppearanceTemplate>> m_plainList;
		std::vector<std::shared_ptr<AppearanceTemplate const>> m_held;
	};
}

using namespace AppearanceTemplateListBenchmarkNamespace;

// 10,000 fetches by the names objects give, half of them redirects.
static void AppearanceTemplateListFetch(benchmark::State & state)
{
	LiveTemplates live;
	std::vector<CrcString> const & names = live.getNames();
	for (auto _ : state)
	{
		for (int i = 0; i < cms_fetchesPerIteration; ++i)
		{
			// i % 100 cycles the names: over 10,000 fetches each name is fetched 100 times,
			// alternating redirect and direct name.
			std::shared_ptr<AppearanceTemplate const> appearanceTemplate = AppearanceTemplateList::fetch(names[static_cast<size_t>(i % cms_numberOfTemplates)]);
			benchmark::DoNotOptimize(appearanceTemplate.get());
		}
	}
	// Items are single fetches, so the rate reported is per fetch rather than per iteration.
	state.SetItemsProcessed(state.iterations() * cms_fetchesPerIteration);
}
BENCHMARK(AppearanceTemplateListFetch);

// Reference: the same 10,000 fetches of the targets, straight from a DataFileResourceList.
static void ReferenceDataFileResourceListFetch(benchmark::State & state)
{
	LiveTemplates live;
	std::vector<CrcString> const & targets = live.getTargets();
	DataFileResourceList<AppearanceTemplate> & list = live.getPlainList();
	for (auto _ : state)
	{
		for (int i = 0; i < cms_fetchesPerIteration; ++i)
		{
			// Targets are never redirects, so this shows the cost of a fetch without the
			// appearance list's own handling of names.
			std::shared_ptr<AppearanceTemplate const> appearanceTemplate = list.fetch(targets[static_cast<size_t>(i % cms_numberOfTemplates)]);
			benchmark::DoNotOptimize(appearanceTemplate.get());
		}
	}
	state.SetItemsProcessed(state.iterations() * cms_fetchesPerIteration);
}
BENCHMARK(ReferenceDataFileResourceListFetch);
