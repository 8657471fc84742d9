#pragma once
// What the EMF, WMF and StarView players share: the stack of device contexts
// (a save pushes a copy of the current one, a restore pops it) and the table
// of the objects the records create. An object replaced or deleted is first
// unselected from every context that holds it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "graphics/metafile/MetaFileBase.h"

namespace MetaFile
{

    // Clears a context's selection slot when it holds the object.
    template<class TSlot, class TObject>
    void UnselectSlot(TSlot*& slot, const TObject* object)
    {
        if (slot && static_cast<const TObject*>(slot) == object) slot = nullptr;
    }

    // The transform a device draws a context's shapes with: the page transform
    // in graphics mode 1, the full one otherwise (identity without a
    // context), moved so that the bounds' top-left corner is the origin.
    template<class TDC>
    TXForm DeviceTransform(const TDC* dc, int graphicsMode, const TRectL& bounds)
    {
        TXForm t;
        if (dc) t = graphicsMode == 1 ? dc->m_oPageTransform : dc->m_oFullTransform;
        t.Dx -= bounds.Left;
        t.Dy -= bounds.Top;
        return t;
    }

    // TDC: the device context, with Copy() (a new copy, null without memory)
    // and Unselect(const TObject*); TIndex: the key of the object table.
    template<class TDC, class TObject, class TIndex>
    class CMetaFilePlayer
    {
    public:
        explicit CMetaFilePlayer(IMetaFileBase* file) : m_pFile(file) {}
        ~CMetaFilePlayer()
        {
            m_arDCs.clear();
            m_mObjects.clear();
        }
        CMetaFilePlayer(const CMetaFilePlayer&) = delete;
        CMetaFilePlayer& operator=(const CMetaFilePlayer&) = delete;

        TDC* GetDC() const { return m_pDC; }
        size_t GetStackSize() const { return m_arDCs.size(); }
        size_t GetObjectCount() const { return m_mObjects.size(); }
        TObject* FindObject(TIndex index) const
        {
            auto it = m_mObjects.find(index);
            return it == m_mObjects.end() ? nullptr : it->second.get();
        }

    protected:
        // Drops every context and object; dc becomes the only context. A null
        // dc (no memory) leaves none and sets the file's error flag.
        bool ResetContexts(TDC* dc)
        {
            m_arDCs.clear();
            m_mObjects.clear();
            m_pDC = nullptr;
            if (!dc)
            {
                m_pFile->SetError();
                return false;
            }
            m_arDCs.emplace_back(dc);
            m_pDC = dc;
            return true;
        }

        // Pushes a copy of the current context and answers it; null, with the
        // error flag set, when there is none or no memory for the copy.
        TDC* SaveDC()
        {
            if (!m_pDC)
            {
                m_pFile->SetError();
                return nullptr;
            }
            TDC* dc = m_pDC->Copy();
            if (!dc)
            {
                m_pFile->SetError();
                return nullptr;
            }
            m_arDCs.emplace_back(dc);
            m_pDC = dc;
            return dc;
        }

        // Pops one saved context; with fewer than two the error flag is set
        // and the current one stays.
        TDC* RestoreDC()
        {
            if (m_arDCs.size() < 2)
            {
                m_pFile->SetError();
                return m_pDC;
            }
            m_arDCs.pop_back();
            m_pDC = m_arDCs.back().get();
            return m_pDC;
        }

        // Removes the object under the index, unselected everywhere first;
        // false when there is none.
        bool RemoveObject(TIndex index)
        {
            auto it = m_mObjects.find(index);
            if (it == m_mObjects.end()) return false;
            for (auto& dc : m_arDCs)
                dc->Unselect(it->second.get());
            m_mObjects.erase(it);
            return true;
        }

        // Stores the object under the index in place of the one there.
        void StoreObject(TIndex index, TObject* object)
        {
            RemoveObject(index);
            m_mObjects[index].reset(object);
        }

        TDC* m_pDC = nullptr;
        std::map<TIndex, std::unique_ptr<TObject>> m_mObjects;
        std::vector<std::unique_ptr<TDC>> m_arDCs;
        IMetaFileBase* m_pFile;
    };

    // The indexes a WMF or StarView object table hands out: the lowest freed
    // one, else the next never used.
    class CObjectIndexes
    {
    public:
        uint16_t Take()
        {
            uint16_t index = m_ushNextIndex;
            size_t used = m_arFreeIndexes.size();
            for (size_t i = 0; i < m_arFreeIndexes.size(); ++i)
            {
                if (m_arFreeIndexes[i] < index)
                {
                    index = m_arFreeIndexes[i];
                    used = i;
                }
            }
            if (used < m_arFreeIndexes.size()) m_arFreeIndexes.erase(m_arFreeIndexes.begin() + static_cast<long>(used));
            if (index == m_ushNextIndex) ++m_ushNextIndex;
            return index;
        }
        // An index handed out before becomes free (once).
        void Free(uint16_t index)
        {
            if (index >= m_ushNextIndex) return;
            for (uint16_t f : m_arFreeIndexes)
                if (f == index) return;
            m_arFreeIndexes.push_back(index);
        }
        void Clear()
        {
            m_ushNextIndex = 0;
            m_arFreeIndexes.clear();
        }
        uint16_t Next() const { return m_ushNextIndex; }
        const std::vector<uint16_t>& Freed() const { return m_arFreeIndexes; }

    private:
        uint16_t m_ushNextIndex = 0;
        std::vector<uint16_t> m_arFreeIndexes;
    };

}  // namespace MetaFile
