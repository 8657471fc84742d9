#include "ooxml/docx/logic/ReadSupport.h"

#include <string>
#include <unordered_set>

#include "platform/bedrock/Log.h"
#include "platform/bedrock/Xml.h"

namespace OOX::Logic
{
    namespace
    {
        // Names already logged in the part being read.
        struct PartLog
        {
            std::unordered_set<std::wstring> logged;
            bool tooDeepLogged = false;
        };

        thread_local PartLog t_outside;  // reading outside any part scope
        thread_local PartLog* t_current = nullptr;
        thread_local int t_contentNesting = 0;
        thread_local int t_reparseNesting = 0;

        PartLog& CurrentLog() { return t_current ? *t_current : t_outside; }
    }

    CPartReadScope::CPartReadScope() : m_pSaved(t_current) { t_current = new PartLog(); }

    CPartReadScope::~CPartReadScope()
    {
        delete t_current;
        t_current = static_cast<PartLog*>(m_pSaved);
    }

    void LogNotReadYet(std::wstring_view sElement)
    {
        PartLog& log = CurrentLog();
        if (!log.logged.emplace(sElement).second) return;
        NSLog::Info(L"Element \"" + std::wstring(sElement) + L"\" is not read by this model yet; it is passed over");
    }

    CNestingGuard::CNestingGuard(XmlUtils::CXmlLiteReader& oReader, EKind eKind) : m_eKind(eKind)
    {
        Enter();
        if (m_bRefused && !oReader.IsEmptyNode()) oReader.ReadTillEnd();
    }

    CNestingGuard::CNestingGuard(EKind eKind) : m_eKind(eKind) { Enter(); }

    void CNestingGuard::Enter()
    {
        int& nesting = m_eKind == EKind::Reparse ? t_reparseNesting : t_contentNesting;
        const int limit = m_eKind == EKind::Reparse ? kMaxReparseNesting : kMaxContentNesting;
        if (nesting >= limit)
        {
            m_bRefused = true;
            PartLog& log = CurrentLog();
            if (!log.tooDeepLogged)
            {
                log.tooDeepLogged = true;
                NSLog::Error(m_eKind == EKind::Reparse
                                 ? "Pictures or objects are nested too deeply; the deeper ones are skipped"
                                 : "Document content is nested too deeply; the deeper content is skipped");
            }
            return;
        }
        ++nesting;
    }

    CNestingGuard::~CNestingGuard()
    {
        if (m_bRefused) return;
        int& nesting = m_eKind == EKind::Reparse ? t_reparseNesting : t_contentNesting;
        --nesting;
    }
}
