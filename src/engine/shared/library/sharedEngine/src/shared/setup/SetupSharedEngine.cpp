#include "shared/setup/SetupSharedEngine.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/Project.h"
#include "shared/data/DataTableList.h"
#include "shared/extent/BoxExtent.h"
#include "shared/extent/CompositeExtent.h"
#include "shared/extent/ExtentFactory.h"
#include "shared/extent/IndexedTriangleListExtent.h"
#include "shared/extent/SphereExtent.h"
#include "shared/file/FileSystem.h"
#include "shared/graphics/DebugCircle3d.h"
#include "shared/graphics/DebugDrawableFactory.h"
#include "shared/graphics/DebugLine3d.h"
#include "shared/graphics/DebugText3d.h"
#include "shared/log/FileLog.h"
#include "shared/log/Log.h"
#include "shared/math/PiecewiseCurveFactory.h"
#include "shared/math/PiecewiseLinearCurve.h"
#include "shared/memory/MemoryTracker.h"
#include "shared/message/MessageProcessor.h"
#include "shared/network/EncryptionKeyList.h"
#include "shared/network/MessageHandlerTimeSyncRequest.h"
#include "shared/network/MessageHandlerTimeSyncResponse.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateForm.h"
#include "shared/object/ObjectTemplateFormList.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectAction/StubObjectAction.h"
#include "shared/objectPrerequisite/AndObjectPrerequisite.h"
#include "shared/objectPrerequisite/FalseObjectPrerequisite.h"
#include "shared/objectPrerequisite/NotObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"
#include "shared/objectPrerequisite/ObjectTemplateObjectPrerequisite.h"
#include "shared/objectPrerequisite/OrObjectPrerequisite.h"
#include "shared/objectPrerequisite/RandomObjectPrerequisite.h"
#include "shared/objectPrerequisite/StubObjectPrerequisite.h"
#include "shared/objectPrerequisite/XorObjectPrerequisite.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"
#include "shared/resource/ResourceListManager.h"
#include "shared/window/WindowManager.h"

namespace SetupSharedEngineNamespace
{
	bool ms_installed = false;
}

using namespace SetupSharedEngineNamespace;

void SetupSharedEngine::install(Data const & data)
{
	MemoryTracker::ScopedSystem const memorySystem(MemoryTracker::registerSystem("SetupSharedEngine"));

	if (ms_installed)
	{
		FATAL(!data.reinstall, ("SetupSharedEngine::install already installed"));
		remove();
	}
	ms_installed = true;

	Project::install();
	ErrorReporter::setReportFileAndLine(data.reportFileAndLine);
	ConfigFile::install(data.configFile, data.commandLine, data.configurationText);
	DebugFlags::install();
	MemoryTracker::install();

	Os::Data osData;
	osData.screenRotation = data.screenRotation;
	Os::install(osData);

	FileSystem::install(data.fileSystemOption);
	Log::install();
	FileLog::install();

	ResourceList::install();
	ResourceListManager::install();
	if (data.allowResourceFetch)
		ResourceList::allowFetch();

	WindowManager::install();
	DataTableList::install();

	// Each curve factory is followed by its one kind, so the kind is unbound before the
	// factory goes.
	PiecewiseCurveFactory<float>::install("PiecewiseCurveFactory<float>");
	PiecewiseLinearCurve<float>::install();
	PiecewiseCurveFactory<FloatArgb>::install("PiecewiseCurveFactory<FloatArgb>");
	PiecewiseLinearCurve<FloatArgb>::install();
	PiecewiseCurveFactory<Vector>::install("PiecewiseCurveFactory<Vector>");
	PiecewiseLinearCurve<Vector>::install();

	ExtentFactory::install();
	BoxExtent::install();
	CompositeExtent::install();
	IndexedTriangleListExtent::install();
	SphereExtent::install();

	DebugDrawableFactory::install();
	DebugCircle3d::install();
	DebugLine3d::install();
	DebugText3d::install();

	// The object systems: appearances first, since objects hold them.
	if (data.installObjectSystems)
	{
		Appearance::install();
		AppearanceTemplateList::install();
		Object::install();
		// Templates, their forms and the "obt" binding, then the property templates they hold.
		ObjectTemplateList::install();
		ObjectTemplateForm::installEditorLabels();
		ObjectTemplateFormList::install();
		ObjectTemplate::install();
		PropertyTemplateList::install();

		ObjectActionFactory::install();
		StubObjectAction::install();

		// The comparison names come before the kinds that read them.
		ObjectPrerequisite::installComparisonTables();
		StubObjectPrerequisite::install();
		ObjectPrerequisiteFactory::install();
		AndObjectPrerequisite::install();
		FalseObjectPrerequisite::install();
		NotObjectPrerequisite::install();
		ObjectLinearVelocityObjectPrerequisite::install();
		ObjectTemplateObjectPrerequisite::install();
		OrObjectPrerequisite::install();
		RandomObjectPrerequisite::install();
		XorObjectPrerequisite::install();
	}

	// The network layer's engine side: the servers' key files, the processor that hands
	// received messages to their handlers, then the clock-synchronisation handlers every
	// connection kind falls back on.
	EncryptionKeyList::install();
	MessageProcessor::install(data.messageProcessor ? data.messageProcessor : new DefaultMessageProcessor);
	MessageHandlerTimeSyncRequest::install();
	MessageHandlerTimeSyncResponse::install();
}

void SetupSharedEngine::remove()
{
	WindowManager::removeAllWindows();
	MemoryTracker::remove();
	// Servers and tools hold their cached resources until here; then every part goes, and
	// whatever resource is still alive has leaked.
	ResourceListManager::releaseCachedResources();
	ExitChain::run();
	FileResource::reportLeaks();
	ms_installed = false;
}

bool SetupSharedEngine::isInstalled()
{
	return ms_installed;
}

void SetupSharedEngine::runInitializeChainAndCall(void (* const function)())
{
	InitializeChain::run();
	if (function)
		function();
}
