/*
 * Keeps one data-file resource list per shader stage kind in a variable template, with explicit
 * instantiations for pixel and vertex shaders. install creates the list and registers its removal
 * on the exit chain. Every other call goes through getStageList, which is fatal until install has
 * run.
 */
#include "shared/graphics/ShaderStageList.h"

#include "shared/graphics/PixelShader.h"
#include "shared/graphics/VertexShader.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/DataFileResourceList.h"

namespace ShaderStageListNamespace
{
	// Maps each stage kind to its list name, which is used for the list, the exit chain entry and
	// the messages. A kind without a specialisation does not compile.
	template <typename T>
	struct StageListNames;

	template <>
	struct StageListNames<PixelShader>
	{
		static constexpr char const * list = "PixelShaderList";
	};

	template <>
	struct StageListNames<VertexShader>
	{
		static constexpr char const * list = "VertexShaderList";
	};

	// A plain pointer per kind: only the exit chain ends a list.
	template <typename T>
	DataFileResourceList<T> * ms_stageList = nullptr;

	template <typename T>
	DataFileResourceList<T> & getStageList()
	{
		// This check guards binding, unbinding and fetching alike.
		FATAL(!ms_stageList<T>, ("not installed"));
		return *ms_stageList<T>;
	}
}

using namespace ShaderStageListNamespace;

template <typename T>
void ShaderStageList<T>::install()
{
	FATAL(ms_stageList<T>, ("%s::install: already installed", StageListNames<T>::list));
	// An empty CrcString gives the list no default file name.
	ms_stageList<T> = new DataFileResourceList<T>(StageListNames<T>::list, CrcString(), false);
	ExitChain::add(&ShaderStageList<T>::remove, StageListNames<T>::list);
}

template <typename T>
void ShaderStageList<T>::remove()
{
	delete ms_stageList<T>;
	ms_stageList<T> = nullptr;
}

template <typename T>
bool ShaderStageList<T>::isInstalled()
{
	return ms_stageList<T> != nullptr;
}

template <typename T>
void ShaderStageList<T>::assignBinding(Tag const tag, CreateFunction const createFunction)
{
	getStageList<T>().assignBinding(tag, createFunction);
}

template <typename T>
void ShaderStageList<T>::removeBinding(Tag const tag)
{
	getStageList<T>().removeBinding(tag);
}

template <typename T>
std::shared_ptr<T const> ShaderStageList<T>::fetch(CrcString const & fileName)
{
	return getStageList<T>().fetch(fileName);
}

// The header declares these instantiations extern, so only these two kinds are ever built.
template class ShaderStageList<PixelShader>;
template class ShaderStageList<VertexShader>;
