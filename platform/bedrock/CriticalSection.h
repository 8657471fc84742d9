#pragma once
// Locks. A critical section may be entered again by the thread that holds it
// (each Enter needs its Leave).
namespace NSCriticalSection
{
    class CRITICAL_SECTION
    {
    public:
        CRITICAL_SECTION();
        ~CRITICAL_SECTION();
        CRITICAL_SECTION(const CRITICAL_SECTION&) = delete;
        CRITICAL_SECTION& operator=(const CRITICAL_SECTION&) = delete;

        // Kept for callers that pair them with construction/destruction; the
        // lock is usable from construction to destruction.
        void InitializeCriticalSection() {}
        void DeleteCriticalSection() {}
        void Enter();
        void Leave();

    private:
        struct Impl;
        Impl* m_impl;
    };

    // The same lock, ready from construction.
    class CRITICAL_SECTION_SMART : public CRITICAL_SECTION
    {
    };
}

// Holds a critical section for its lifetime (null: nothing).
class CTemporaryCS
{
public:
    explicit CTemporaryCS(NSCriticalSection::CRITICAL_SECTION* cs) : m_cs(cs)
    {
        if (m_cs) m_cs->Enter();
    }
    ~CTemporaryCS() { LeaveCS(); }
    CTemporaryCS(const CTemporaryCS&) = delete;
    CTemporaryCS& operator=(const CTemporaryCS&) = delete;
    // Leaves early.
    void LeaveCS()
    {
        if (m_cs)
        {
            m_cs->Leave();
            m_cs = nullptr;
        }
    }
    // Takes another lock, leaving the first.
    void EnterCS(NSCriticalSection::CRITICAL_SECTION* cs)
    {
        LeaveCS();
        m_cs = cs;
        if (m_cs) m_cs->Enter();
    }

private:
    NSCriticalSection::CRITICAL_SECTION* m_cs;
};
