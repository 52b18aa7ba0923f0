/*
 * Tests for the quality appearance and its template. Each test writes a QUAT file that names a
 * high and a low child template, fetches it through AppearanceTemplateList, and usually places an
 * object showing it in the world. The children are LoggingChild appearances made by a LOGA binding
 * that SetUp registers. Each child writes an enter or leave line to a shared log, so a test can
 * read which child was shown and when it was swapped. The high-quality switch in GameWindow is
 * global state, so TearDown sets it back to false before the engine is removed.
 */
#include "shared/appearance/QualityAppearance.h"
#include "shared/appearance/QualityAppearanceTemplate.h"

#include "shared/window/GameWindow.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/FileResourceExistsValidator.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestAppearances.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

namespace QualityAppearanceTestNamespace
{
	// The files a validation asked after, as "referrer -> file".
	class RecordingFileChecks : public FileResourceExistsValidator::Implementation
	{
	public:
		// Records each request in call order, and the validation test compares the whole list in
		// that order.
		void validate(CrcString const & fileName, CrcString const & referencedBy) override
		{
			checked.push_back(referencedBy.getStdString() + " -> " + fileName.getStdString());
		}

		std::vector<std::string> checked;
	};

	// What the children did, as "enter name" and "leave name".
	std::vector<std::string> & childLog()
	{
		// The log is a function-local static, so it lives across tests; SetUp clears it, which
		// gives each test an empty log.
		static std::vector<std::string> s_log;
		return s_log;
	}

	class LoggingChild : public PlainTestAppearance
	{
	public:
		LoggingChild(Object * const owner, std::shared_ptr<AppearanceTemplate const> const & childTemplate) : PlainTestAppearance(owner, childTemplate) {}
		void addToWorld() override
		{
			PlainTestAppearance::addToWorld();
			// The line is logged after the base call, so a log entry means the base step has
			// already run.
			childLog().push_back("enter " + getAppearanceTemplateName().getStdString());
		}
		void removeFromWorld() override
		{
			PlainTestAppearance::removeFromWorld();
			childLog().push_back("leave " + getAppearanceTemplateName().getStdString());
		}
	};

	// FORM "LOGA" > CHUNK "0000", empty: makes LoggingChild appearances.
	class LoggingChildTemplate : public AppearanceTemplate
	{
	public:
		static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			// Reads through the empty chunk and closes every form and chunk it opens, matching the
			// tree that SetUp writes.
			reader.enterForm(makeTag("LOGA"));
			reader.enterChunk(makeTag("0000"));
			reader.exitChunk();
			reader.exitForm();
			return std::make_shared<LoggingChildTemplate>(fileName);
		}

		using AppearanceTemplate::AppearanceTemplate;
		Tag getTag() const override { return makeTag("LOGA"); }
		std::shared_ptr<Appearance> createAppearance(Object * const owner) const override
		{
			// shared_from_this needs this template to be held by a shared_ptr, as create makes it;
			// the child then reports the template's file name, which feeds the log text.
			return std::make_shared<LoggingChild>(owner, std::static_pointer_cast<AppearanceTemplate const>(shared_from_this()));
		}
	};

	class QualityAppearanceTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			DataFileBuilder child;
			child.form("LOGA").chunk("0000").end().end();
			// Both child files hold the same empty LOGA tree; only their names differ, and the
			// names are what the log records.
			for (char const * const name : {"appearance/high.loga", "appearance/low.loga"})
				m_kit.writeFile(name, child.toIff());
			m_kit.installEngine();
			AppearanceTemplateList::assignBinding(makeTag("LOGA"), "LoggingChildTemplate", "logging", LoggingChildTemplate::create);
			QualityAppearanceTemplate::install();
			childLog().clear();
		}

		void TearDown() override
		{
			// Tests that never turn high quality on rely on it being false here, as the
			// changed-template test does when it expects the low child.
			GameWindow::setHighQuality(false);
			AppearanceTemplateList::removeBinding(makeTag("LOGA"));
			ExitChain::run();
		}

		static DataFileBuilder qualityFile(char const * const high, char const * const low)
		{
			DataFileBuilder tree;
			// A QUAT form with chunk 0000 holds the high name and then the low name; the save test
			// compares saved bytes against this exact layout.
			tree.form("QUAT").chunk("0000").str(high).str(low).end().end();
			return tree;
		}

		std::shared_ptr<QualityAppearanceTemplate const> writeQuality(char const * const name, char const * const high, char const * const low)
		{
			m_kit.writeFile(name, qualityFile(high, low).toIff());
			// The result is null if the fetched template is not a quality template, which is why
			// the first test asserts on it.
			return std::dynamic_pointer_cast<QualityAppearanceTemplate const>(AppearanceTemplateList::fetch(CrcString(name)));
		}

		// An object in its world showing the template.
		std::shared_ptr<Object> enter(std::shared_ptr<QualityAppearanceTemplate const> const & qualityTemplate)
		{
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			// The appearance is set before the object enters the world; the tests expect the
			// chosen child to be logged as entering during addToWorld.
			object->setAppearance(qualityTemplate->createAppearance(object.get()));
			object->addToWorld();
			return object;
		}

		static QualityAppearance & quality(Object & object)
		{
			// The static_cast holds only for objects whose appearance came from a quality
			// template, as in enter().
			return static_cast<QualityAppearance &>(*object.getAppearance());
		}

		// Tests count warnings through this handler and check fatal errors with EXPECT_FATAL.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace QualityAppearanceTestNamespace;

TEST_F(QualityAppearanceTest, turningHighQualityOffSwapsTheChildAtTheNextAlter)
{
	// With high quality on at entry, the high child is the one that enters.
	GameWindow::setHighQuality(true);
	std::shared_ptr<QualityAppearanceTemplate const> const qualityTemplate = writeQuality("quality/tree.qat", "appearance/high.loga", "appearance/low.loga");
	ASSERT_TRUE(qualityTemplate);
	std::shared_ptr<Object> const object = enter(qualityTemplate);
	EXPECT_EQ(childLog(), std::vector<std::string>({"enter appearance/high.loga"}));
	ASSERT_TRUE(quality(*object).getChild());
	EXPECT_FALSE(quality(*object).asSkeletalAppearance());

	// Changing the switch does nothing by itself; the test expects the swap at the next alter,
	// with the old child leaving before the new one enters.
	GameWindow::setHighQuality(false);
	EXPECT_EQ(childLog().size(), 1u) << "nothing changes before the alter";
	EXPECT_EQ(quality(*object).alter(0.1f), 0.0f);
	EXPECT_EQ(childLog(), std::vector<std::string>({"enter appearance/high.loga", "leave appearance/high.loga", "enter appearance/low.loga"}));
	EXPECT_EQ(quality(*object).getChild()->getAppearanceTemplateName(), CrcString("appearance/low.loga"));

	// Leaving the world removes the current child and drops it.
	object->removeFromWorld();
	EXPECT_EQ(childLog().back(), "leave appearance/low.loga");
	EXPECT_FALSE(quality(*object).getChild());
}

TEST_F(QualityAppearanceTest, anEmptyLowNameShowsNothing)
{
	// With high quality off and an empty low name, no child exists, so no primitives are drawn and
	// the collide call finds no hit.
	std::shared_ptr<QualityAppearanceTemplate const> const qualityTemplate = writeQuality("quality/bush.qat", "appearance/high.loga", "");
	std::shared_ptr<Object> const object = enter(qualityTemplate);
	EXPECT_FALSE(quality(*object).getChild());
	EXPECT_TRUE(childLog().empty());
	std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
	quality(*object).addShaderPrimitives(primitives, false);
	EXPECT_TRUE(primitives.empty());
	EXPECT_FALSE(quality(*object).collide(Vector(0.0f, 0.0f, -1.0f), Vector(0.0f, 0.0f, 1.0f)));

	// Turning quality on and running alter builds the high child from nothing.
	GameWindow::setHighQuality(true);
	quality(*object).alter(0.1f);
	EXPECT_EQ(childLog(), std::vector<std::string>({"enter appearance/high.loga"}));
	object->removeFromWorld();
}

TEST_F(QualityAppearanceTest, aQualityChildIsRefusedAndTheTemplateGivesNoHardpoint)
{
	writeQuality("quality/inner.qat", "appearance/high.loga", "appearance/low.loga");
	// The outer template names another quality template as its high child.
	std::shared_ptr<QualityAppearanceTemplate const> const outer = writeQuality("quality/outer.qat", "quality/inner.qat", "appearance/low.loga");
	GameWindow::setHighQuality(true);
	std::shared_ptr<Object> const object = enter(outer);
	// The nested child is refused with a warning, so nothing is shown.
	EXPECT_FALSE(quality(*object).getChild());
	EXPECT_TRUE(childLog().empty());
	EXPECT_EQ(m_errors.countWarningsContaining("refuses the quality template (quality/inner.qat)"), 1u);
	object->removeFromWorld();

	m_errors.clear();
	// Both calls return null, but the warning is expected only once across the two.
	EXPECT_EQ(outer->findHardpoint(CrcString("head")), nullptr);
	EXPECT_EQ(outer->findHardpoint(CrcString("head")), nullptr);
	EXPECT_EQ(m_errors.countWarningsContaining("which does not know current state"), 1u);
}

TEST_F(QualityAppearanceTest, validationWarnsOfTheSameNameTwiceAndOfAQualityName)
{
	QualityAppearanceTemplate const same(CrcString("quality/same.qat"), CrcString("appearance/high.loga"), CrcString("appearance/high.loga"));
	same.validate();
	EXPECT_EQ(m_errors.countWarningsContaining("QualityAppearanceTemplate(quality/same.qat): high and low specify the same appearance template (appearance/high.loga)"), 1u);
	m_errors.clear();
	// Naming a qat file warns, while the plain low name beside it adds no warning, which leaves
	// exactly one.
	QualityAppearanceTemplate const nested(CrcString("quality/nested.qat"), CrcString("quality/inner.qat"), CrcString("appearance/low.loga"));
	nested.validate();
	EXPECT_EQ(m_errors.countWarningsContaining("QualityAppearanceTemplate(quality/nested.qat): references qat (quality/inner.qat)"), 1u);
	EXPECT_EQ(m_errors.warnings().size(), 1u);
}

TEST_F(QualityAppearanceTest, theTemplateIsWrittenAsItIsReadAndAnotherVersionIsRefused)
{
	// An empty low name is kept as written and read back as empty.
	QualityAppearanceTemplate const written(CrcString("quality/out.qat"), CrcString("appearance/high.loga"), CrcString(""));
	DataFileBuilderWriter writer;
	written.save(writer);
	EXPECT_EQ(writer.getTree().toIff(), qualityFile("appearance/high.loga", "").toIff());
	std::string const bytes = writer.getTree().toIff();
	std::shared_ptr<AppearanceTemplate> const read = QualityAppearanceTemplate::create(CrcString("quality/out.qat"), *DataFileReadInterface::openFromMemory("quality/out.qat", bytes.data(), static_cast<int32>(bytes.size())));
	QualityAppearanceTemplate const & again = static_cast<QualityAppearanceTemplate const &>(*read);
	EXPECT_EQ(again.getHigh(), CrcString("appearance/high.loga"));
	EXPECT_TRUE(again.getLow().isEmpty());
	EXPECT_EQ(again.getTag(), makeTag("QUAT"));

	DataFileBuilder other;
	// A QUAT form whose chunk is 0001 instead of 0000 must fail fatally, with a message that names
	// the file.
	other.form("QUAT").chunk("0001").str("a").str("b").end().end();
	std::string const otherBytes = other.toIff();
	EXPECT_FATAL(QualityAppearanceTemplate::create(CrcString("quality/bad.qat"), *DataFileReadInterface::openFromMemory("quality/bad.qat", otherBytes.data(), static_cast<int32>(otherBytes.size()))), "quality/bad.qat");
}

TEST_F(QualityAppearanceTest, aChangedTemplateRebuildsTheChildAtOnce)
{
	std::shared_ptr<QualityAppearanceTemplate const> const qualityTemplate = writeQuality("quality/rock.qat", "appearance/high.loga", "appearance/low.loga");
	std::shared_ptr<Object> const object = enter(qualityTemplate);
	EXPECT_EQ(childLog(), std::vector<std::string>({"enter appearance/low.loga"}));
	// Firing the changed event for this template rebuilds the child at once, with no alter;
	// quality is still off, so the low child leaves and enters again.
	FileResource::getChangedEvent().fire(qualityTemplate->getEventContextOwner());
	EXPECT_EQ(childLog(), std::vector<std::string>({"enter appearance/low.loga", "leave appearance/low.loga", "enter appearance/low.loga"}));
	object->removeFromWorld();
}

TEST_F(QualityAppearanceTest, validationAsksAfterEachNamedFile)
{
	std::shared_ptr<RecordingFileChecks> const checks = std::make_shared<RecordingFileChecks>();
	FileResourceExistsValidator::install(checks);
	QualityAppearanceTemplate(CrcString("quality/both.qat"), CrcString("appearance/high.loga"), CrcString("appearance/low.loga")).validate();
	// An empty low name shows nothing and names no file.
	QualityAppearanceTemplate(CrcString("quality/high.qat"), CrcString("appearance/high.loga"), CrcString("")).validate();
	// The recorder is uninstalled before the checks so that later code does not report to it.
	FileResourceExistsValidator::install(nullptr);
	// Each non-empty name is checked, high before low, under the template's own file name.
	EXPECT_EQ(checks->checked, std::vector<std::string>({"quality/both.qat -> appearance/high.loga", "quality/both.qat -> appearance/low.loga", "quality/high.qat -> appearance/high.loga"}));
}

TEST_F(QualityAppearanceTest, theTemplateEncodesItsTwoNamesAndDecodesThem)
{
	QualityAppearanceTemplate const source(CrcString("quality/source.qat"), CrcString("appearance/high.loga"), CrcString("appearance/low.loga"));
	DataEncoder encoder;
	// The encoder keeps the high name under the key "High AppearanceTemplate".
	source.encodeData(encoder);
	CrcString high;
	ASSERT_TRUE(encoder.getFileName("High AppearanceTemplate", high));
	EXPECT_EQ(high, CrcString("appearance/high.loga"));

	QualityAppearanceTemplate edited(CrcString("quality/edited.qat"), CrcString("appearance/other.loga"), CrcString(""));
	// Decoding replaces both names, including the empty low name of the edited template.
	edited.decodeData(encoder);
	EXPECT_EQ(edited.getHigh(), CrcString("appearance/high.loga"));
	EXPECT_EQ(edited.getLow(), CrcString("appearance/low.loga"));
}
