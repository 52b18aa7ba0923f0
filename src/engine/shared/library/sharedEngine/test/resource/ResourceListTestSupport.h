#ifndef INCLUDED_ResourceListTestSupport_H
#define INCLUDED_ResourceListTestSupport_H

#include "shared/core/CallChain.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/FileResourceList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ResourceListTestNamespace
{

// A resource kind for the list tests: the file's text. A line "fetch NAME" fetches NAME
// through the same list while the file loads, which is how data refers to other data.
class TextResource : public FileResource
{
public:
	explicit TextResource(CrcString const & fileName);
	~TextResource() override;

	void reload() override;
	std::string const & getText() const { return m_text; }
	std::vector<std::shared_ptr<TextResource const>> const & getChildren() const { return m_children; }

	static FileResourceList<TextResource> * ms_list;
	static int ms_constructed;

private:
	void load();

	std::string m_text;
	std::vector<std::shared_ptr<TextResource const>> m_children;
};

// The engine installed over a data kit that holds the list's default file "text/default.txt".
class ResourceListTest : public ::testing::Test
{
public:
	static char const * const cms_defaultFileName;
	static char const * const cms_defaultText;

protected:
	void SetUp() override;
	void TearDown() override;

	void install(std::string const & extraConfiguration = std::string(), bool allowResourceFetch = true);
	void makeList(char const * defaultFileName = cms_defaultFileName, bool warnWhenNoDefault = false);
	std::shared_ptr<TextResource const> fetch(char const * name);
	int countWarningsContaining(std::string const & text) const;

	ScopedThrowingErrorHandler m_errors;
	std::unique_ptr<TestDataKit> m_kit;
	std::shared_ptr<FileResourceList<TextResource>> m_list;
};

// Counts what fires on a resource's own event context.
class ResourceEventRecorder
{
public:
	void onChanged() { ++changed; }
	void onDestroyed(CrcString const & name) { destroyed.push_back(name.getStdString()); }

	void subscribe(FileResource const & resource)
	{
		FileResource::getChangedEvent().subscribe(resource.getEventContextOwner(), this, &ResourceEventRecorder::onChanged);
		FileResource::getDestroyedEvent().subscribe(resource.getEventContextOwner(), this, &ResourceEventRecorder::onDestroyed);
	}

	int changed = 0;
	std::vector<std::string> destroyed;
};

}

#endif
